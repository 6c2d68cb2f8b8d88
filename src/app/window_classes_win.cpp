#include "app/window_classes_win.h"

#include "controls/hyper_window_win.h"
#include "app/main_window_win.h"
#include "app/splash_win.h"

namespace {
struct ClassSpec {
  const char* name;
  WNDPROC procedure;
  int extraBytes;
  const char* cursor;  // a system cursor, or none when the window sets its own
  int background;      // system colour index
};

int RegisterOne(HINSTANCE instance, const ClassSpec& wanted) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = wanted.procedure;
  wc.cbWndExtra = wanted.extraBytes;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, "IDI_FERN");
  wc.hCursor = wanted.cursor ? LoadCursorA(nullptr, wanted.cursor) : nullptr;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(wanted.background + 1));
  wc.lpszClassName = wanted.name;
  return RegisterClassExA(&wc) != 0;
}
}  // namespace

int RegisterShellClasses(HINSTANCE instance) {
  // The hypertext window's 24 extra bytes are its state.
  const ClassSpec classes[] = {
      {"FernII", MainWindowProc, 0, nullptr, COLOR_BTNFACE},
      {"Splash", SplashWindowProc, 4, IDC_ARROW, COLOR_WINDOW},
  };
  int ok = 1;
  for (const ClassSpec& wanted : classes) ok &= RegisterOne(instance, wanted);
  ok &= RegisterHyperWindowClass(instance);
  return ok;
}
