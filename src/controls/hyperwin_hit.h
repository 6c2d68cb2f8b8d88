// Finding the hyperword under the mouse. Boxes are recorded in document
// coordinates (y counts from the top of line 0), so a point in the window is
// moved down by the lines scrolled away first.
#pragma once

#include "base/geometry.h"

#include "hypertext/hyper_document.h"

// Client y plus scroll position x line height.
Point ToDocument(int clientX, int clientY, int scrollPosition, int lineHeight);

// Which hyperwords a test looks at.
enum class HitKind {
  kAny,         // every recorded word (the context menu)
  kClickable,   // a type other than '~' and '_' (cursor and clicks)
  kDefinition,  // upper-case 'I' and 'A' only (definition prompts)
};

int HitKindAccepts(HitKind kind, char type);

// The index of the first recorded hyperword of the kind whose box holds the
// point (left and top inclusive, right and bottom exclusive); -1 for none.
int HitHyperWord(const HyperDocument& document, Point point, HitKind kind);

// Upper-case 'V', 'H', 'I' and 'A' words get the context menu's word items.
int IsMenuWordType(char type);
