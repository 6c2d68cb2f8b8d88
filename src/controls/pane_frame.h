// The drawing steps of the three frame shapes shared by pages, button rows
// and the button bar: the pane frame, the raised box and the pressed box.
// Kept apart from the device so that their pixels can be checked natively;
// pane_frame_win.cpp carries the steps out with GDI. Polylines are drawn
// the platform's way, up to but not including their last point.
#pragma once

#include "base/geometry.h"

enum class FrameOp {
  kFill,        // fill rect with the brush
  kOutlineBox,  // rectangle outlined with the black pen and filled with the brush
  kColourRing,  // unfilled rectangle outlined with a one-pixel pen of the colour
  kLightLine,   // polyline with the light pen
  kDarkLine,    // polyline with the dark pen
};

struct FrameStep {
  FrameOp op = FrameOp::kFill;
  // For the rectangle steps: the rectangle's edges as the platform takes
  // them, right and bottom just outside what is painted.
  Rect rect;
  int pointCount = 0;
  Point points[3];
};

inline constexpr int kMaxFrameSteps = 6;

// The pane frame round (l, t, r, b), which is drawn on its right and bottom
// edges too: optionally filled; two rings of light and dark lines with a
// ring of the colour between them.
int PaneFrameSteps(const Rect& r, int fill, FrameStep out[kMaxFrameSteps]);
// A raised button: black outline on l, t, r and b, filled, light inner
// edges at the top and left and dark ones at the bottom and right, two
// pixels deep.
int RaisedBoxSteps(const Rect& r, FrameStep out[kMaxFrameSteps]);
// A pressed button: the same outlined, filled box with dark inner edges at
// the top and left only.
int PressedBoxSteps(const Rect& r, FrameStep out[kMaxFrameSteps]);
