#include "controls/zoom_rect_win.h"

#include <ctime>

#include "controls/zoom_rect.h"
#include "win/gdi_handles_win.h"
#include "base/settings.h"

namespace {

// Waits until the run-time clock moves on by one tick. A clock that is not
// available, or stands still, does not hold the program.
void WaitOneTick() {
  std::clock_t start = std::clock();
  if (start == static_cast<std::clock_t>(-1)) return;
  DWORD began = GetTickCount();
  while (std::clock() == start && GetTickCount() - began < 100) {
  }
}

void DrawFrame(HDC dc, const Rect& f) { Rectangle(dc, f.left, f.top, f.right, f.bottom); }

}  // namespace

void ZoomToRect(int x, int y, HWND window, const RECT& rect) {
  if (!TheSettings().AnimatedSelection) return;
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  if (window) MapWindowPoints(window, nullptr, corners, 2);
  Rect frames[kZoomFrames];
  MakeZoomFrames(x, y, corners[0].x, corners[0].y, corners[1].x, corners[1].y, frames);

  WindowDC screen(nullptr);
  if (!screen) return;
  HDC dc = screen.Get();
  int previousMode = SetROP2(dc, R2_NOT);
  SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
  for (const Rect& f : frames) {
    DrawFrame(dc, f);
    WaitOneTick();
    DrawFrame(dc, f);  // drawn again, the inverted frame is gone
  }
  if (previousMode) SetROP2(dc, previousMode);
}
