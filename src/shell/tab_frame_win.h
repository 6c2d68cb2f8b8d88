// The frame: the program's one top-level window, class "Fernwise", title
// "Fernwise". The tab strip runs across the top of its client area; below
// it lies the page area, which the main window fills. The tabs come with the
// pages; this much of the frame lays out the page area, keeps its size
// limits and carries the program's end.
#pragma once

#include <windows.h>

class TabFrame {
 public:
  TabFrame() = default;
  ~TabFrame();
  TabFrame(const TabFrame&) = delete;
  TabFrame& operator=(const TabFrame&) = delete;

  // Registers the frame class and creates and shows the frame window at
  // winSize (left, top, right, bottom). Returns 1 when the window exists.
  int Create(HINSTANCE instance, const int winSize[4]);
  // Creates the main window as the frame's child, placed in the page area.
  HWND CreateMainWindow(const char* className, const char* title, DWORD style);
  // Destroys the frame window (and with it the main window) if it is there.
  void DestroyWindowIfAny();

  HWND window() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnDisplayChange(WPARAM wParam, LPARAM lParam);
  // Moves the first child (the main window) to the page area and repaints it.
  void LayOutPageArea();

  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  RECT client_{};
  RECT strip_{};
};

// The frame's minimum tracking size.
inline constexpr int kFrameMinWidth = 640;
inline constexpr int kFrameMinHeight = 440;
