// A read-only question the text pages answer about the hyperwords of their
// hypertext window, so that a test program driving the real window from
// outside can find a word on the screen: nothing in the program sends it.
// Sent to the main window (which passes it to the active page) with the
// hyperword's index as first parameter and the field as second; the answer
// is a number, so it crosses process boundaries.
#pragma once

#include "hypertext/hyper_document.h"
#include "pages/page_requests.h"

inline constexpr unsigned PM_HYPERWORDFIELD = kWmUser + 60;

enum HyperWordField : int {
  kHyperWordCount = 0,  // the number of hyperwords laid out (the index is not used)
  kHyperWordType = 1,   // the type letter as written
  kHyperWordLeft = 2,   // the box in the window's client coordinates, as scrolled now
  kHyperWordTop = 3,
  kHyperWordRight = 4,
  kHyperWordBottom = 5,
};

// The answer for a document scrolled by scrollPosition lines; -1 for an
// index outside the words laid out, an unknown field, or a document that
// has not been laid out since its text was set.
long HyperWordFieldOf(const HyperDocument& document, int scrollPosition, int index, int field);
