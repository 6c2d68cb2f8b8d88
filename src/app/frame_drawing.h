// The lines and shapes of the frame's tab strip, as point lists the window
// code hands to Polygon and MoveToEx/LineTo (a line includes its start and
// excludes its end point). The current tab reaches two pixels lower than
// the others, over the frame line below it, so that it joins the page area.
#pragma once

#include "base/geometry.h"

#include "app/tab_layout.h"
#include "app/tab_frame_layout.h"

struct FramePolyline {
  static constexpr int kMaxPoints = 6;
  int count = 0;
  Point points[kMaxPoints];
};

// The bevel round the page area, from the current tab's bottom c down to
// the client rectangle's bottom: light along the left and top, a dark
// inner and a black outer line along the right and bottom.
struct PageAreaFrameLines {
  FramePolyline light;
  FramePolyline dark;
  FramePolyline black;
};
PageAreaFrameLines PageAreaFrameOf(const Rect& client, int currentTabBottom);

// One tab: the filled shape (no outline) in the page's brush, its light
// edge up the left and along the top, its dark edge down the right, and a
// black shadow line outside that.
struct TabShapeLines {
  FramePolyline fill;
  FramePolyline light;
  FramePolyline dark;
  FramePolyline black;
};
TabShapeLines TabShapeOf(const TabGeometry& tab, int isCurrent);
