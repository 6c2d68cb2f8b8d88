#include "pages/pane_geometry.h"

int RightPaneTop(const PaneBasis& basis) {
  return basis.client.top + (basis.hasButtonRow ? 4 : 2) * basis.u;
}

Rect CentredButtonRow(const Rect& hypertext, int width, int top, int bottom) {
  const int centre = hypertext.left + (hypertext.right - hypertext.left) / 2;
  Rect area;
  area.left = centre - width / 2;
  area.top = top;
  area.right = area.left + width;
  area.bottom = bottom;
  return area;
}

PaneSet ComputePanes(const PaneBasis& basis, const SplitPositions& p) {
  const int L = basis.client.left;
  const int T = basis.client.top;
  const int R = basis.client.right;
  const int B = basis.client.bottom;
  const int u = basis.u;
  const int half = (3 * u) / 2;  // the caption strip's height
  const int tR = RightPaneTop(basis);

  PaneSet s;
  s.picture = {L + u, T + 2 * u, p.x, p.y - u};
  s.caption = {L + u, p.y, p.x, p.y + half};
  s.list = {L + u, p.y + half + u, p.x, B - 3 * u};
  s.hypertext = {p.x + u, tR, R - u, p.e};
  s.annotation = {p.x + u, p.e + u, R - u, B - 3 * u};
  s.buttonRow = CentredButtonRow(s.hypertext, basis.buttonRowWidth, basis.buttonRowTop, basis.buttonRowBottom);
  s.verticalBar = {p.x, T, p.x + u, B};
  s.upperLeftBar = {L, p.y - u, p.x + u, p.y};
  s.lowerLeftBar = {L, p.y + half, p.x + u, p.y + half + u};
  s.rightBar = {p.x + u, p.e, R - u, p.e + u};
  return s;
}

PicturePlacement PlacePicture(const Rect& pane, int bw, int bh) {
  PicturePlacement placed;
  const int w = pane.Width() > 0 ? pane.Width() : 0;
  const int h = pane.Height() > 0 ? pane.Height() : 0;
  int dw = bw > 0 ? bw : 0;
  int dh = bh > 0 ? bh : 0;
  if (dw > 0 && dh > 0 && (bw > w || bh > h)) {
    const double sx = bw >= w ? static_cast<double>(w) / bw : 1.0;
    const double sy = bh >= h ? static_cast<double>(h) / bh : 1.0;
    const double scale = sx < sy ? sx : sy;
    dw = static_cast<int>(bw * scale);
    dh = static_cast<int>(bh * scale);
    placed.stretched = 1;
  }
  const int x = pane.left + w / 2 - dw / 2;
  const int y = pane.top + h / 2 - dh / 2;
  placed.dest = {x, y, x + dw, y + dh};
  return placed;
}

int NextFocusPane(const int* takes, int count, int current, int backwards) {
  if (!takes || count <= 0) return -1;
  if (current < 0 || current >= count) current = backwards ? count : -1;
  for (int step = 1; step <= count; ++step) {
    const int i = ((current + (backwards ? -step : step)) % count + count) % count;
    if (takes[i]) return i;
  }
  return -1;
}
