// A read-only question the text pages answer about their hypertext window,
// so that a test program driving the real window from outside can find a
// word on the screen and read the text as laid out (the title upper-cased):
// nothing in the program sends it. Sent to the main window (which passes it
// to the active page) with an index as first parameter and the field as
// second; the answer is a number, so it crosses process boundaries.
#pragma once

#include "hypertext/hyper_document.h"
#include "base/messages.h"

inline constexpr unsigned PM_HYPERWORDFIELD = kWmUser + 60;

enum HyperWordField : int {
  kHyperWordCount = 0,  // the number of hyperwords laid out (the index is not used)
  kHyperWordType = 1,   // the type letter as written
  kHyperWordLeft = 2,   // the box in the window's client coordinates, as scrolled now
  kHyperWordTop = 3,
  kHyperWordRight = 4,
  kHyperWordBottom = 5,
  kDocumentChar = 6,    // the character at the index of the text shown (0 at its end)
};

// The answer for a document scrolled by scrollPosition lines; -1 for an
// index outside the words laid out or the text, an unknown field, or (for
// the hyperword fields) a document that has not been laid out since its
// text was set.
long HyperWordFieldOf(const HyperDocument& document, int scrollPosition, int index, int field);
