#include "app/splash_win.h"

#include <ctime>

#include "win/dib_win.h"
#include "win/gdi_handles_win.h"

namespace {
constexpr const char* kSplashPicture = "IDB_SPLASH";
constexpr int kSplashSeconds = 3;

HWND g_splash = nullptr;
std::time_t g_splashTime = 0;

// The window's four extra bytes hold its bitmap: bitmap handles carry 32
// significant bits, also in a 64-bit process.
HBITMAP SplashBitmap(HWND window) {
  return static_cast<HBITMAP>(LongToHandle(GetWindowLongA(window, 0)));
}

void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (!dc) return;
  HBITMAP bitmap = SplashBitmap(window);
  BITMAP info{};
  if (bitmap && GetObjectA(bitmap, sizeof info, &info)) {
    MemoryDC memory(dc);
    SelectedObject selected(memory.Get(), bitmap);
    if (memory && selected.Ok())
      BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
  }
  EndPaint(window, &ps);
}
}  // namespace

LRESULT CALLBACK SplashWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the window
    case WM_DESTROY: {
      HBITMAP bitmap = SplashBitmap(window);
      SetWindowLongA(window, 0, 0);
      if (bitmap) DeleteObject(bitmap);
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void ShowSplash(HINSTANCE instance) {
  g_splashTime = std::time(nullptr);
  if (!FindResourceA(instance, kSplashPicture, reinterpret_cast<LPCSTR>(RT_BITMAP))) return;
  GdiBitmap bitmap;
  {
    WindowDC screen(nullptr);
    bitmap = LoadSplashBitmap(screen.Get(), kSplashPicture);
  }
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap.Get(), sizeof info, &info)) return;
  int x = GetSystemMetrics(SM_CXSCREEN) / 2 - info.bmWidth / 2;
  int y = GetSystemMetrics(SM_CYSCREEN) / 2 - info.bmHeight / 2;
  g_splash = CreateWindowExA(0, "Splash", "", WS_POPUP | WS_BORDER, x, y, info.bmWidth,
                             info.bmHeight, nullptr, nullptr, instance, nullptr);
  if (!g_splash) return;
  // The window owns the bitmap from here and deletes it when destroyed.
  SetWindowLongA(g_splash, 0, HandleToLong(bitmap.Release()));
  ShowWindow(g_splash, SW_SHOWNORMAL);
  UpdateWindow(g_splash);
  g_splashTime = std::time(nullptr);
}

void EndSplash() {
  if (!g_splash) return;
  // The wait paints the splash and the frame but dispatches nothing else,
  // so no timer tick is handled before the message loop runs. It is bounded
  // by elapsed time too, in case the clock is set back meanwhile.
  DWORD started = GetTickCount();
  while (std::time(nullptr) < g_splashTime + kSplashSeconds &&
         GetTickCount() - started < (kSplashSeconds + 1) * 1000u) {
    UpdateWindow(g_splash);
    Sleep(50);
  }
  DestroySplash();
}

void DestroySplash() {
  if (g_splash && IsWindow(g_splash)) DestroyWindow(g_splash);
  g_splash = nullptr;
}
