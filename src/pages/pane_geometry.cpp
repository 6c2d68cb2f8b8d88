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
