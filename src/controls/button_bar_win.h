// The button bar (class "BUTTONBAR"): a row of command picture buttons
// along one edge of its parent, in the shell's colours, with the hint
// "Press F1 for Help" at its right end. A button sends its command to the
// parent (PM_SETMODE, command id, 0) when the mouse button is released.
#pragma once

#include <windows.h>

#include "controls/pane_frame_win.h"
#include "controls/picture_button.h"
#include "controls/picture_button_hover.h"
#include "win/window_object_win.h"

class ButtonBar {
 public:
  ButtonBar() = default;
  ~ButtonBar();
  ButtonBar(const ButtonBar&) = delete;
  ButtonBar& operator=(const ButtonBar&) = delete;

  // The bar's colours; the objects stay the caller's and must outlive the
  // bar's window.
  void SetDrawing(const FrameDrawing& drawing) { drawing_ = drawing; }
  // Appends a button; the bar owns the bitmap from then on (and deletes it
  // at once when the table is full). Returns its index or -1.
  int AddButton(HBITMAP bitmap, const char* promptText, unsigned commandId);
  // Places the bar along side (1 left, 2 right, 3 top, 4 bottom) of the
  // parent's client area: creates the window the first time, moves it
  // afterwards; repaints first when asked; shows it. Returns 1 when the bar
  // window exists.
  int Layout(HWND parent, int side, int repaint);
  // Deletes every button's bitmap, empties the table and destroys the bar
  // window.
  void Destroy();

  HWND Window() const { return window_; }
  int Count() const { return buttons_.Count(); }
  const PictureButtonTable& Buttons() const { return buttons_; }

 private:
  friend struct WindowObject<ButtonBar>;
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnSize(int height);
  void OnEraseBackground(HDC dc);
  void OnPaint();
  void OnLeftDown(int x, int y);
  void OnLeftUp();
  void OnRightUp();
  void OnDestroy();
  void DrawButton(int index, int pressed);

  FrameDrawing drawing_;
  HWND parent_ = nullptr;
  HWND window_ = nullptr;
  PictureButtonTable buttons_;
  int classRegistered_ = 0;
  int pressed_ = -1;
  PictureButtonHover hover_;
  HWND prompt_ = nullptr;
};

// The bar's "&Help" menu opens the help file at a keyword; the program
// names the function that does it. Without one the menu item does nothing.
using BarHelpHandler = void (*)(const char* keyword);
void SetButtonBarHelp(BarHelpHandler handler);
