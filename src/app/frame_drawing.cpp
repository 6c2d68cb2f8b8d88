#include "app/frame_drawing.h"

#include <initializer_list>

namespace {
FramePolyline Line(std::initializer_list<Point> points) {
  FramePolyline line;
  for (const Point& p : points) {
    if (line.count >= FramePolyline::kMaxPoints) break;
    line.points[line.count++] = p;
  }
  return line;
}
}  // namespace

PageAreaFrameLines PageAreaFrameOf(const Rect& client, int c) {
  const int l = client.left, r = client.right, b = client.bottom;
  PageAreaFrameLines lines;
  lines.light = Line({{l, b}, {l, c}, {r, c}});
  lines.dark = Line({{r - 3, c + 1}, {r - 3, b - 3}, {l + 1, b - 3}});
  lines.black = Line({{r - 2, c}, {r - 2, b - 2}, {l, b - 2}});
  return lines;
}

TabShapeLines TabShapeOf(const TabGeometry& t, int isCurrent) {
  const int low = isCurrent ? t.bottom + 2 : t.bottom;
  TabShapeLines lines;
  lines.fill = Line({{t.left, low},
                     {t.left, t.top + 2},
                     {t.left + 2, t.top},
                     {t.right - 2, t.top},
                     {t.right - 1, t.top + 2},
                     {t.right - 1, low}});
  lines.light = Line({{t.left, t.bottom}, {t.left, t.top + 2}, {t.left + 2, t.top},
                      {t.right - 2, t.top}});
  lines.dark = Line({{t.right - 2, t.top}, {t.right - 1, t.top + 2}, {t.right - 1, t.bottom}});
  lines.black = Line({{t.right - 2, t.top}, {t.right, t.top + 2}, {t.right, t.bottom}});
  return lines;
}
