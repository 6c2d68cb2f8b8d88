/*
 * Works out one scroll request as plain arithmetic, without touching a window. Each case proposes
 * a position and a redraw, a final clamp brings the position into range, and a one-line step that
 * came to nothing loses its redraw.
 */
#include "controls/hyperwin_scroll.h"

namespace {
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

int LastScrollPosition(const ScrollBarState& bar) { return bar.max + 1 - bar.page; }

ScrollStepResult ScrollStep(const ScrollBarState& bar, ScrollRequest request, int thumb) {
  const int p = bar.position;
  const int top = LastScrollPosition(bar);
  // A bar that cannot scroll has its last position at 0, not 1.
  const int last = bar.page > 0 && top > 0 ? top : 0;
  ScrollStepResult r{p, ScrollRedraw::kNothing};
  switch (request) {
    case ScrollRequest::kLineUp:
      if (p <= top && p - 1 >= 0) r = {p - 1, ScrollRedraw::kLineDown};
      break;
    case ScrollRequest::kLineDown:
      if (p < top) r = {p + 1, ScrollRedraw::kLineUp};
      break;
    case ScrollRequest::kPageUp:
      if (p <= top) r = {p - bar.page < 0 ? 0 : p - bar.page, ScrollRedraw::kAll};
      break;
    case ScrollRequest::kPageDown:
      // With max 99 and page 20 the last position is 80, so a page down from 70 stops at 80
      // instead of 90.
      if (p < top) r = {p + bar.page > top ? top : p + bar.page, ScrollRedraw::kAll};
      break;
    case ScrollRequest::kThumbPosition:
    case ScrollRequest::kThumbTrack: r = {static_cast<short>(thumb), ScrollRedraw::kAll}; break;
    case ScrollRequest::kTop: r = {0, ScrollRedraw::kAll}; break;
    case ScrollRequest::kBottom: r = {top, ScrollRedraw::kAll}; break;
    case ScrollRequest::kEndScroll: break;
  }
  // For a bar with max 0 and page 0, a line down from 0 proposes 1 and is brought back to 0 here.
  r.position = Clamp(r.position, 0, last);
  // A one-line step that the clamping undid moves nothing.
  if (r.position == p && (r.redraw == ScrollRedraw::kLineDown || r.redraw == ScrollRedraw::kLineUp))
    r.redraw = ScrollRedraw::kNothing;
  return r;
}
