#include "app/settings_win.h"

#include "base/position.h"
#include "base/settings.h"

namespace {
int ClientSize(HWND window, SIZE* size) {
  RECT r;
  if (!window || !GetClientRect(window, &r)) return 0;
  size->cx = r.right - r.left;
  size->cy = r.bottom - r.top;
  return 1;
}
}  // namespace

void SaveSettingsWithFrame(HWND frame) {
  RECT r;
  if (frame && GetWindowRect(frame, &r)) {
    FrameBounds rect;
    rect.left = r.left;
    rect.top = r.top;
    rect.right = r.right;
    rect.bottom = r.bottom;
    SaveSettings(&rect);
    return;
  }
  SaveSettings(nullptr);
}

// Without a client area to measure there is nothing to scale by, so the
// position is left alone.
void ReadWindowPosition(HWND mainWindow, int& x, int& y, const char* name) {
  SIZE size;
  if (ClientSize(mainWindow, &size)) ReadPosition(x, y, name, size.cx, size.cy);
}

void WriteWindowPosition(HWND mainWindow, int x, int y, const char* name) {
  SIZE size;
  if (ClientSize(mainWindow, &size)) WritePosition(x, y, name, size.cx, size.cy);
}
