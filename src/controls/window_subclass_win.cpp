#include "controls/window_subclass_win.h"

#include "base/messages.h"

namespace {
constexpr const char* kBehaviourProperty = "FernwiseBehaviour";
}  // namespace

int WindowSubclass::Install(HWND window, WindowSubclass* object) {
  if (!object) return 0;
  if (!window || !IsWindow(window) || Of(window) || !SetPropA(window, kBehaviourProperty, object)) {
    delete object;
    return 0;
  }
  object->window_ = window;
  const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  if (!previous) {
    RemovePropA(window, kBehaviourProperty);
    delete object;
    return 0;
  }
  object->previous_ = reinterpret_cast<WNDPROC>(previous);
  return 1;
}

WindowSubclass* WindowSubclass::Of(HWND window) {
  return window ? static_cast<WindowSubclass*>(GetPropA(window, kBehaviourProperty)) : nullptr;
}

LRESULT WindowSubclass::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!previous_) return DefWindowProcA(window_, message, wParam, lParam);
  return CallWindowProcA(previous_, window_, message, wParam, lParam);
}

LRESULT CALLBACK WindowSubclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowSubclass* object = Of(window);
  if (!object) return DefWindowProcA(window, message, wParam, lParam);
  if (message != WM_NCDESTROY) return object->Handle(message, wParam, lParam);
  // The window's last message: its own procedure gets it back, and the
  // object goes with the window.
  const WNDPROC previous = object->previous_;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  RemovePropA(window, kBehaviourProperty);
  delete object;
  return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

int TakesPageTicks(HWND window) {
  const WindowSubclass* object = WindowSubclass::Of(window);
  return object && object->TakesPageTicks();
}

int IsPageTick(UINT message, WPARAM wParam) { return message == WM_TIMER && wParam == kMainTimerId; }
