#include "controls/pane_frame.h"

namespace {
FrameStep RectStep(FrameOp op, int l, int t, int r, int b) {
  FrameStep s;
  s.op = op;
  s.rect = {l, t, r, b};
  return s;
}

FrameStep Line(FrameOp op, Point a, Point b, Point c) {
  FrameStep s;
  s.op = op;
  s.pointCount = 3;
  s.points[0] = a;
  s.points[1] = b;
  s.points[2] = c;
  return s;
}

// The box outline runs on the right and bottom edges as the pane frame
// does, so the platform rectangle reaches one pixel further.
FrameStep OutlineBox(const Rect& r) { return RectStep(FrameOp::kOutlineBox, r.left, r.top, r.right + 1, r.bottom + 1); }
}  // namespace

int PaneFrameSteps(const Rect& rc, int fill, FrameStep out[kMaxFrameSteps]) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  int n = 0;
  if (fill) out[n++] = RectStep(FrameOp::kFill, l, t, r, b);
  out[n++] = Line(FrameOp::kLightLine, {l, b}, {l, t}, {r, t});
  out[n++] = Line(FrameOp::kLightLine, {r - 2, t}, {r - 2, b - 2}, {l + 2, b - 2});
  out[n++] = Line(FrameOp::kDarkLine, {l + 2, b - 2}, {l + 2, t + 2}, {r - 2, t + 2});
  out[n++] = Line(FrameOp::kDarkLine, {r, t}, {r, b}, {l, b});
  out[n++] = RectStep(FrameOp::kColourRing, l + 1, t + 1, r, b);
  return n;
}

int RaisedBoxSteps(const Rect& rc, FrameStep out[kMaxFrameSteps]) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  int n = 0;
  out[n++] = OutlineBox(rc);
  out[n++] = Line(FrameOp::kDarkLine, {r - 1, t + 1}, {r - 1, b - 1}, {l + 1, b - 1});
  out[n++] = Line(FrameOp::kDarkLine, {r - 2, t + 2}, {r - 2, b - 2}, {l + 2, b - 2});
  out[n++] = Line(FrameOp::kLightLine, {l + 1, b - 1}, {l + 1, t + 1}, {r - 1, t + 1});
  out[n++] = Line(FrameOp::kLightLine, {l + 2, b - 2}, {l + 2, t + 2}, {r - 2, t + 2});
  return n;
}

int PressedBoxSteps(const Rect& rc, FrameStep out[kMaxFrameSteps]) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  int n = 0;
  out[n++] = OutlineBox(rc);
  out[n++] = Line(FrameOp::kDarkLine, {r - 1, t + 1}, {l + 1, t + 1}, {l + 1, b - 1});
  out[n++] = Line(FrameOp::kDarkLine, {r - 1, t + 2}, {l + 2, t + 2}, {l + 2, b - 1});
  return n;
}
