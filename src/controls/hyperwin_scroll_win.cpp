// Line scrolling of the hypertext window through its vertical scroll bar.
#include <windows.h>

#include "controls/hyperwin_scroll.h"
#include "controls/hyperwin_state_win.h"

namespace {

int ToRequest(WORD code, ScrollRequest* request) {
  switch (code) {
    case SB_LINEUP: *request = ScrollRequest::kLineUp; return 1;
    case SB_LINEDOWN: *request = ScrollRequest::kLineDown; return 1;
    case SB_PAGEUP: *request = ScrollRequest::kPageUp; return 1;
    case SB_PAGEDOWN: *request = ScrollRequest::kPageDown; return 1;
    case SB_THUMBPOSITION: *request = ScrollRequest::kThumbPosition; return 1;
    case SB_THUMBTRACK: *request = ScrollRequest::kThumbTrack; return 1;
    case SB_TOP: *request = ScrollRequest::kTop; return 1;
    case SB_BOTTOM: *request = ScrollRequest::kBottom; return 1;
    case SB_ENDSCROLL: *request = ScrollRequest::kEndScroll; return 1;
    default: return 0;
  }
}

}  // namespace

void HyperScroll(HWND window, WPARAM wParam) {
  ScrollRequest request;
  // ToRequest leaves request unset for a code it does not know, so nothing may read it without
  // this check.
  if (!ToRequest(LOWORD(wParam), &request)) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  if (!GetScrollInfo(window, SB_VERT, &info)) return;
  ScrollBarState bar;
  // The position comes from the window's stored value; the bar itself is asked only for its range
  // and page.
  bar.position = StoredScroll(window);
  bar.max = info.nMax;
  bar.page = static_cast<int>(info.nPage);
  ScrollStepResult step = ScrollStep(bar, request, static_cast<short>(HIWORD(wParam)));

  // The bar is read on both sides of the change because it may limit the position it is given;
  // what it reports afterwards is what gets stored.
  const int before = GetScrollPos(window, SB_VERT);
  if (step.position != bar.position) SetScrollPos(window, SB_VERT, step.position, TRUE);
  const int after = GetScrollPos(window, SB_VERT);
  SetStoredScroll(window, after);

  const HyperDocument* document = DocumentOf(window);
  const int lineHeight = document ? document->lineHeight : 0;
  RECT client;
  GetClientRect(window, &client);
  // The text is moved only by what the bar really moved.
  const int moved = before - after;
  // A line down from 4 to 5 gives moved -1: the pixels shift up by one line height and only the
  // bottom strip is drawn again. Without a document the line height is 0, and a move repaints the
  // whole window instead.
  if ((step.redraw == ScrollRedraw::kLineDown || step.redraw == ScrollRedraw::kLineUp) &&
      (moved == 1 || moved == -1) && lineHeight > 0) {
    ScrollWindow(window, 0, moved * lineHeight, nullptr, nullptr);
    RECT strip = client;
    if (moved > 0)
      strip.bottom = lineHeight;
    else
      strip.top = client.bottom - lineHeight;
    InvalidateRect(window, &strip, TRUE);
  } else if (step.redraw == ScrollRedraw::kAll || moved != 0) {
    // Page, thumb, top and bottom requests repaint even when the position stayed the same. A
    // one-line request that moved the bar by more than one line also ends here.
    InvalidateRect(window, nullptr, TRUE);
  }
}
