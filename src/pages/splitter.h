// The splitter bars of a list page: which bar a point is on, the drag that a
// press on a bar starts, how far the drag may go, and the panes it moves.
// The Win32 side (splitter_win.cpp) supplies cursors, capture, the inverted
// outlines and the cursor confinement.
#pragma once

#include "pages/pane_geometry.h"
#include "pages/pane_layout.h"

// Drag modes: what a press on the bars moves.
inline constexpr int kDragVertical = 0;  // X
inline constexpr int kDragLeft = 1;      // Y (upper-left or lower-left bar)
inline constexpr int kDragJunction = 2;  // X and Y together
inline constexpr int kDragRight = 3;     // E

enum class SplitterCursor { kArrow, kSizeWE, kSizeNS, kSizeAll };

// The mode a press at (x, y) starts, or -1 off the bars. The junction of
// the vertical and upper-left bars moves both splits.
int DragModeAt(const PaneSet& panes, int x, int y);
// The cursor over (x, y) while no drag runs.
SplitterCursor CursorAt(const PaneSet& panes, int x, int y);
// The cursor while a drag of mode runs.
SplitterCursor CursorForMode(int mode);

// Where the mouse may go during a drag that started at (x0, y0), in client
// coordinates: X stays between L + 4u and R - 2u - W (W the button-row
// width, 0 without a button row), Y between T + 5u and B - 8u, E between
// T + 5u and B - 6u. On a client too small for those ranges the rectangle
// is still at least one pixel wide and high.
Rect ConfinementRect(const PaneLayout& layout, int mode, int x0, int y0);

// The rectangles outlined while a drag of mode runs; returns how many were
// written (at most kMaxDragOutlines).
inline constexpr int kMaxDragOutlines = 6;
int DragOutlines(const PaneLayout& layout, int mode, Rect out[kMaxDragOutlines]);

// One splitter drag: idle, or dragging in one mode from a last point.
class SplitterDrag {
 public:
  // A press at (x, y): starts a drag when the point is on a bar and no drag
  // runs yet. Returns 1 when a drag started.
  int Begin(const PaneLayout& layout, int x, int y);
  // Moves the splits by the mouse's travel since the last point (x and y
  // as signed client coordinates). The vertical split follows only while x
  // is greater than 0, so a mouse left of the window cannot drag it there.
  void Move(PaneLayout& layout, int x, int y);
  void End() { dragging_ = 0; }

  int Dragging() const { return dragging_; }
  int Mode() const { return mode_; }
  int LastX() const { return lastX_; }
  int LastY() const { return lastY_; }

 private:
  int dragging_ = 0;
  int mode_ = kDragVertical;
  int lastX_ = 0;
  int lastY_ = 0;
};
