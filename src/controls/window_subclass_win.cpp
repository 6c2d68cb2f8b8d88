#include "controls/window_subclass_win.h"

#include "base/messages.h"

// The object lives in the window's user data, which the system controls
// leave to the program. It is read on every message, and a window property
// would cost a round trip to the window server each time under Wine (about
// 100 us: filling a list of 12,000 names took 1.7 s instead of 0.1 s).
namespace {
void SetObject(HWND window, WindowSubclass* object) {
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}
}  // namespace

int WindowSubclass::Install(HWND window, WindowSubclass* object) {
  if (!object) return 0;
  if (!window || !IsWindow(window) || GetWindowLongPtrA(window, GWLP_USERDATA) != 0) {
    delete object;
    return 0;
  }
  object->window_ = window;
  SetObject(window, object);
  const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  if (!previous) {
    SetObject(window, nullptr);
    delete object;
    return 0;
  }
  object->previous_ = reinterpret_cast<WNDPROC>(previous);
  return 1;
}

WindowSubclass* WindowSubclass::Of(HWND window) {
  if (!window || GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Procedure)) return nullptr;
  return reinterpret_cast<WindowSubclass*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT WindowSubclass::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!previous_) return DefWindowProcA(window_, message, wParam, lParam);
  return CallWindowProcA(previous_, window_, message, wParam, lParam);
}

LRESULT CALLBACK WindowSubclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* object = reinterpret_cast<WindowSubclass*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!object) return DefWindowProcA(window, message, wParam, lParam);
  if (message != WM_NCDESTROY) return object->Handle(message, wParam, lParam);
  // The window's last message: its own procedure gets it back, and the
  // object goes with the window.
  const WNDPROC previous = object->previous_;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  SetObject(window, nullptr);
  delete object;
  return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

int TakesPageTicks(HWND window) {
  const WindowSubclass* object = WindowSubclass::Of(window);
  return object && object->TakesPageTicks();
}

int IsPageTick(UINT message, WPARAM wParam) { return message == WM_TIMER && wParam == kMainTimerId; }
