// Putting a page's child windows into their panes and out of sight.
#include "pages/page_win.h"

void PAGE::PlaceInPane(HWND window, const Rect& rect) {
  if (!window) return;
  int width = rect.right - rect.left - 6;
  int height = rect.bottom - rect.top - 6;
  // A pane squeezed below its margins leaves the window empty rather than
  // asking for a negative size.
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  MoveWindow(window, rect.left + 3, rect.top + 3, width, height, TRUE);
  ShowWindow(window, SW_SHOW);
}

void PAGE::PlaceInPane(HWND window, const RECT& rect) { PlaceInPane(window, FromWinRect(rect)); }

void PAGE::HideChild(HWND window) {
  if (!window) return;
  ShowWindow(window, SW_HIDE);
  RECT r;
  if (!GetWindowRect(window, &r)) return;
  // The window rectangle is on the screen; its top is kept in the parent's
  // coordinates.
  POINT topLeft{r.left, r.top};
  if (HWND parent = GetParent(window)) ScreenToClient(parent, &topLeft);
  MoveWindow(window, -1000, topLeft.y, r.right - r.left, r.bottom - r.top, FALSE);
}
