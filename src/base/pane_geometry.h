// The panes of a list page, all derived from the main window's client
// rectangle, the caption height u and three split positions: X (the
// vertical split), Y (the horizontal split on the left) and E (the bottom of
// the hypertext pane). Divisions truncate toward zero.
#pragma once

struct PaneRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // The platform's rule for a point in a rectangle: left and top edges
  // inside, right and bottom edges outside.
  int Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const PaneRect&, const PaneRect&) = default;
};

// What the geometry is computed from besides the split positions.
struct PaneBasis {
  PaneRect client;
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
  PaneRect picture;
  PaneRect caption;  // top is Y, right is X
  PaneRect list;
  PaneRect hypertext;  // bottom is E
  PaneRect annotation;
  PaneRect buttonRow;
  // The splitter hot zones.
  PaneRect verticalBar;
  PaneRect upperLeftBar;
  PaneRect lowerLeftBar;
  PaneRect rightBar;
};

// Top of the hypertext pane (tR).
int RightPaneTop(const PaneBasis& basis);

// The button-row area: width wide, centred over the hypertext pane.
PaneRect CentredButtonRow(const PaneRect& hypertext, int width, int top, int bottom);

// Every rectangle of the page for the given positions.
PaneSet ComputePanes(const PaneBasis& basis, const SplitPositions& positions);
