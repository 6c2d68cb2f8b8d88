// Behaviours put in front of a system control's own procedure (the inner
// list of a combo box, an edit field): the program's object sees each
// message first and passes on what it does not keep to the procedure it
// replaced. Each window keeps its own replaced procedure and its own object
// (in its user data), so windows of one class may have different
// behaviours, or none. The object belongs to its window: at WM_NCDESTROY the
// replaced procedure is put back and the object deleted.
#pragma once

#include <windows.h>

class WindowSubclass {
 public:
  virtual ~WindowSubclass() = default;
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;

  // Puts object in front of window's procedure; 1 when installed. The object
  // is deleted when it cannot be installed: no window, a behaviour already
  // there, a procedure that cannot be replaced.
  static int Install(HWND window, WindowSubclass* object);
  // The behaviour installed on window, or none (also for a window whose
  // procedure is not this mechanism's).
  static WindowSubclass* Of(HWND window);

  // 1 for a behaviour that takes the page's timer ticks (WM_TIMER with the
  // main window's timer id). A window without such a behaviour is never
  // sent them: a system control takes any WM_TIMER for its own timer.
  virtual int TakesPageTicks() const { return 0; }

 protected:
  WindowSubclass() = default;
  // Every message of the window but WM_NCDESTROY; what is not kept goes to
  // CallPrevious.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) const;
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  WNDPROC previous_ = nullptr;
};

// 1 when window has a behaviour that takes the page's timer ticks.
int TakesPageTicks(HWND window);

// 1 for the page's tick: a WM_TIMER with the main window's timer id, as
// pages pass it on. Any other WM_TIMER is the control's own.
int IsPageTick(UINT message, WPARAM wParam);
