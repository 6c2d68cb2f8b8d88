// Splitter dragging of a list page: cursors over the bars, the drag with
// inverted outlines on the screen, mouse capture and cursor confinement,
// and placing the windows and saving the positions when it ends.
#include "pages/page_win.h"

namespace {
// Mouse positions come as signed 16-bit client coordinates.
int MouseX(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int MouseY(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

void SetSplitterCursor(SplitterCursor cursor) {
  const char* id = IDC_ARROW;
  switch (cursor) {
    case SplitterCursor::kSizeWE:
      id = IDC_SIZEWE;
      break;
    case SplitterCursor::kSizeNS:
      id = IDC_SIZENS;
      break;
    case SplitterCursor::kSizeAll:
      id = IDC_SIZEALL;
      break;
    case SplitterCursor::kArrow:
      break;
  }
  SetCursor(LoadCursorA(nullptr, id));
}

POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}
}  // namespace

LRESULT LISTPAGE::FrameProc(HWND mainWindow, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (drag_.Dragging())
        OnSplitterDrag(mainWindow, MouseX(lParam), MouseY(lParam));
      else
        OnSplitterHover(MouseX(lParam), MouseY(lParam));
      break;
    case WM_LBUTTONDOWN:
      OnSplitterPress(mainWindow, MouseX(lParam), MouseY(lParam));
      break;
    case WM_LBUTTONUP:
      if (drag_.Dragging()) OnSplitterRelease(mainWindow, MouseX(lParam), MouseY(lParam));
      break;
    case WM_CAPTURECHANGED:
      OnCaptureLost(mainWindow, reinterpret_cast<HWND>(lParam));
      break;
    default:
      break;
  }
  return 0;
}

void LISTPAGE::OnSplitterHover(int x, int y) const { SetSplitterCursor(CursorAt(layout_.Panes(), x, y)); }

void LISTPAGE::OnSplitterPress(HWND mainWindow, int x, int y) {
  if (!drag_.Begin(layout_, x, y)) return;
  DrawDragOutlines(mainWindow);
  SetCapture(mainWindow);
  const Rect c = ConfinementRect(layout_, drag_.Mode(), x, y);
  const POINT o = ClientOrigin(mainWindow);
  const RECT confine{c.left + o.x, c.top + o.y, c.right + o.x, c.bottom + o.y};
  ClipCursor(&confine);
}

void LISTPAGE::OnSplitterDrag(HWND mainWindow, int x, int y) {
  SetSplitterCursor(CursorForMode(drag_.Mode()));
  DrawDragOutlines(mainWindow);  // erases the last ones
  drag_.Move(layout_, x, y);
  DrawDragOutlines(mainWindow);
}

void LISTPAGE::OnSplitterRelease(HWND mainWindow, int x, int y) {
  DrawDragOutlines(mainWindow);
  drag_.Move(layout_, x, y);
  FinishDrag(mainWindow);
}

// Another window took the mouse in the middle of a drag (a dialog, a task
// switch): the drag ends where it got to, as if released there, so that
// neither the outlines nor the confinement are left behind.
void LISTPAGE::OnCaptureLost(HWND mainWindow, HWND newCapture) {
  if (!drag_.Dragging() || newCapture == mainWindow) return;
  DrawDragOutlines(mainWindow);
  FinishDrag(mainWindow);
}

// The drag ends before the capture goes: releasing it reports a capture
// change, which must find no drag running.
void LISTPAGE::FinishDrag(HWND mainWindow) {
  InvalidateRect(mainWindow, nullptr, TRUE);
  PlaceChildren();
  drag_.End();
  if (GetCapture() == mainWindow) ReleaseCapture();
  ClipCursor(nullptr);
  layout_.SavePositions(Name());
}

// Drawn with the inverting raster operation on the whole screen, so a
// second drawing of the same outlines restores what was there.
void LISTPAGE::DrawDragOutlines(HWND mainWindow) const {
  Rect outlines[kMaxDragOutlines];
  const int n = DragOutlines(layout_, drag_.Mode(), outlines);
  const POINT o = ClientOrigin(mainWindow);
  WindowDC screen(nullptr);
  if (!screen) return;
  HDC dc = screen.Get();
  const int previousMode = SetROP2(dc, R2_NOT);
  {
    SelectedObject pen(dc, GetStockObject(BLACK_PEN));
    SelectedObject brush(dc, GetStockObject(HOLLOW_BRUSH));
    for (int i = 0; i < n; ++i) {
      const Rect& r = outlines[i];
      Rectangle(dc, r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y);
    }
  }
  if (previousMode) SetROP2(dc, previousMode);
}
