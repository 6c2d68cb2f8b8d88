// The one way a C++ object and its window belong together, and the one way a
// window class is registered.
//
// CreateWindowEx's last argument is the object; the window keeps it in its
// extra bytes (one pointer) from WM_NCCREATE to WM_NCDESTROY, and every
// message in between goes to the object's Handle. Messages before
// WM_NCCREATE get the default procedure. At WM_NCDESTROY the object lets go
// of the window, after calling its OnFinalMessage() if it has one; an
// object that declares
//   static constexpr int kDeletedWithWindow = 1;
// belongs to its window and is deleted then.
//
// Object befriends WindowObject<Object> and has the members
// `HWND window_` and `LRESULT Handle(UINT, WPARAM, LPARAM)`.
#pragma once

#include <windows.h>

template <class Object>
struct WindowObject {
  // Creates a window that owns object (a class with kDeletedWithWindow):
  // the window takes it at WM_NCCREATE; when no window took it, it is
  // deleted here.
  static HWND CreateOwning(Object* object, DWORD exStyle, const char* className, const char* title, DWORD style,
                           int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance) {
    Object* const outerCreating = creating_;
    const int outerTaken = taken_;
    creating_ = object;
    taken_ = 0;
    HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu, instance,
                                  object);
    const int taken = taken_;
    creating_ = outerCreating;
    taken_ = outerTaken;
    if (!taken) delete object;
    return window;
  }

  static Object* Attached(HWND window) {
    return window ? reinterpret_cast<Object*>(GetWindowLongPtrA(window, 0)) : nullptr;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      auto* object = static_cast<Object*>(create->lpCreateParams);
      SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(object));
      if (object) object->window_ = window;
      if (object && object == creating_) taken_ = 1;
    }
    Object* object = Attached(window);
    if (!object) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      // The last message: the object no longer has a window.
      if constexpr (requires(Object& o) { o.OnFinalMessage(); }) object->OnFinalMessage();
      SetWindowLongPtrA(window, 0, 0);
      object->window_ = nullptr;
      if constexpr (requires { Object::kDeletedWithWindow; }) delete object;
      return DefWindowProcA(window, message, wParam, lParam);
    }
    return object->Handle(message, wParam, lParam);
  }

 private:
  // The object CreateOwning is making a window for, and whether one took it.
  static inline Object* creating_ = nullptr;
  static inline int taken_ = 0;
};

// What tells one window class from another. Every class keeps one pointer
// in its windows' extra bytes, the object of WindowObject.
struct WindowClassSetup {
  const char* name = nullptr;
  WNDPROC procedure = nullptr;
  UINT style = CS_DBLCLKS;
  const char* cursor = IDC_ARROW;  // a system cursor, or none when the window sets its own
  int background = COLOR_WINDOW;   // system colour index, or -1 for no class brush
  const char* icon = nullptr;      // an icon resource of the program, or none
  int classExtraBytes = 0;
};

// Registers the class unless it is registered already. Returns 1 when the
// class is there.
inline int RegisterWindowClass(HINSTANCE instance, const WindowClassSetup& setup) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  if (GetClassInfoExA(instance, setup.name, &wc)) return 1;
  wc = WNDCLASSEXA{};
  wc.cbSize = sizeof wc;
  wc.style = setup.style;
  wc.lpfnWndProc = setup.procedure;
  wc.cbClsExtra = setup.classExtraBytes;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hIcon = setup.icon ? LoadIconA(instance, setup.icon) : nullptr;
  wc.hCursor = setup.cursor ? LoadCursorA(nullptr, setup.cursor) : nullptr;
  wc.hbrBackground =
      setup.background < 0 ? nullptr : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(setup.background + 1));
  wc.lpszClassName = setup.name;
  return RegisterClassExA(&wc) != 0;
}

// The instance a window belongs to.
inline HINSTANCE InstanceOf(HWND window) {
  return window ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) : GetModuleHandleA(nullptr);
}
