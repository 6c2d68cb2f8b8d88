// The window procedure of a class whose windows each belong to one C++
// object: CreateWindowEx's last argument is the object, which the window
// keeps in its extra bytes (a pointer at Offset) from WM_NCCREATE to
// WM_NCDESTROY; every message in between goes to the object's Handle.
// Messages before WM_NCCREATE, and any after the object let go, get the
// default procedure.
//
// Object befriends WindowObject<Object, Offset> and has members
// `HWND window_` and `LRESULT Handle(UINT, WPARAM, LPARAM)`.
#pragma once

#include <windows.h>

template <class Object, int Offset = 0>
struct WindowObject {
  static Object* Attached(HWND window) { return reinterpret_cast<Object*>(GetWindowLongPtrA(window, Offset)); }
  static void Attach(HWND window, Object* object) {
    SetWindowLongPtrA(window, Offset, reinterpret_cast<LONG_PTR>(object));
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      auto* object = static_cast<Object*>(create->lpCreateParams);
      Attach(window, object);
      if (object) object->window_ = window;
    }
    Object* object = Attached(window);
    if (!object) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      // The last message: the object no longer has a window.
      Attach(window, nullptr);
      object->window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    }
    return object->Handle(message, wParam, lParam);
  }
};

// Registers a class of such windows once: double-click notification, 4 class
// extra bytes, room for the object pointer, arrow cursor, window colour.
inline int RegisterObjectClass(HINSTANCE instance, const char* name, WNDPROC procedure) {
  WNDCLASSA wc{};
  if (GetClassInfoA(instance, name, &wc)) return 1;
  wc = WNDCLASSA{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.cbClsExtra = 4;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0;
}
