// The panes of a list page, all derived from the main window's client
// rectangle, the caption height u and three split positions: X (the
// vertical split), Y (the horizontal split on the left) and E (the bottom of
// the hypertext pane). Divisions truncate toward zero.
#pragma once

#include "base/geometry.h"

// What the geometry is computed from besides the split positions.
struct PaneBasis {
  Rect client;
  int u = 0;
  // With a button row the right-hand panes start 4u below the client top,
  // without one 2u.
  int hasButtonRow = 0;
  // The button-row area's width, top and bottom are the page's own; only
  // its left and right follow the hypertext pane.
  int buttonRowWidth = 0;
  int buttonRowTop = 0;
  int buttonRowBottom = 0;
};

struct SplitPositions {
  int x = 0;
  int y = 0;
  int e = 0;
  friend bool operator==(const SplitPositions&, const SplitPositions&) = default;
};

struct PaneSet {
  Rect picture;
  Rect caption;  // top is Y, right is X
  Rect list;
  Rect hypertext;  // bottom is E
  Rect annotation;
  Rect buttonRow;
  // The splitter hot zones.
  Rect verticalBar;
  Rect upperLeftBar;
  Rect lowerLeftBar;
  Rect rightBar;
};

// Top of the hypertext pane (tR).
int RightPaneTop(const PaneBasis& basis);

// The button-row area: width wide, centred over the hypertext pane.
Rect CentredButtonRow(const Rect& hypertext, int width, int top, int bottom);

// Every rectangle of the page for the given positions.
PaneSet ComputePanes(const PaneBasis& basis, const SplitPositions& positions);

// Where a picture of bw x bh goes in the pane (a pane 3 pixels inside its
// frame): larger than the pane in either dimension, scaled by the smaller of
// the two ratios (a ratio of 1 for a dimension that fits) and centred;
// otherwise unscaled and centred. stretched says whether it is scaled.
struct PicturePlacement {
  Rect dest;
  int stretched = 0;
};
PicturePlacement PlacePicture(const Rect& pane, int bw, int bh);

// Tab and Shift+Tab move the keyboard focus around a list page's panes in
// their order: the leading pane (the search page's expression), the list,
// the hypertext window, the annotation editor.
// takes[i] says whether pane i can have the focus now (made, shown); current
// is the pane that has it, or -1 for none of them. Returns the pane to give
// the focus to: the next one that can take it (the previous with
// backwards), going round; from none, the first (the last); -1 when no pane
// can take it.
int NextFocusPane(const int* takes, int count, int current, int backwards);
