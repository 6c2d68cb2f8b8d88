#include "controls/zoom_rect.h"

void MakeZoomFrames(int x, int y, int left, int top, int right, int bottom,
                    Rect (&frames)[kZoomFrames]) {
  double l = x, t = y, r = x + 2.0, b = y + 2.0;
  const double dl = (left - l) / kZoomFrames;
  const double dt = (top - t) / kZoomFrames;
  const double dr = (right - r) / kZoomFrames;
  const double db = (bottom - b) / kZoomFrames;
  for (Rect& f : frames) {
    f = Rect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
    l += dl;
    t += dt;
    r += dr;
    b += db;
  }
}
