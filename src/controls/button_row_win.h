// A page's button row (class "BtnRow"): mode buttons side by side above
// the hypertext pane, in the page's colours. Exactly one is selected
// (drawn down); pressing a button selects it and sends its command to the
// parent (PM_SETMODE, 0, command id), also when it was selected already.
#pragma once

#include <windows.h>

#include "controls/picture_button.h"
#include "controls/picture_button_hover.h"
#include "win/window_object_win.h"

class ButtonRow {
 public:
  // The page's brush and pens; the page keeps them for the row's life.
  ButtonRow(HBRUSH brush, HPEN lightPen, HPEN darkPen);
  ~ButtonRow();
  ButtonRow(const ButtonRow&) = delete;
  ButtonRow& operator=(const ButtonRow&) = delete;

  // Appends a button. Without a normal bitmap the selected one serves for
  // both; the glyph size is the normal bitmap's. The row owns the bitmaps
  // from then on (and deletes them at once when the table is full).
  // Returns its index or -1.
  int AddButton(HBITMAP selected, HBITMAP normal, const char* promptText, unsigned commandId);
  // The same with bitmap resources by name; a normal name that is none or
  // the same as the selected one loads one bitmap for both.
  int AddButton(const char* selectedName, const char* normalName, const char* promptText,
                unsigned commandId);
  // Makes the row window, hidden, centred on (centreX, centreY) of the
  // parent's client area; all buttons are added before. Registers "BtnRow"
  // and "PromptWin" on first use. Returns the window, or none.
  HWND Create(HWND parent, int centreX, int centreY);
  // Selects the button at index, drawing the old one up and the new one
  // down; with notify, sends PM_SETMODE (0, its command id) to the parent.
  // Returns the index selected before (an index out of range changes
  // nothing).
  int Select(int index, int notify);
  // Deletes the bitmaps and empties the table; the window, if it is still
  // there, is destroyed too.
  void Destroy();

  HWND Window() const { return window_; }
  int Selected() const { return selected_; }
  int Count() const { return buttons_.Count(); }
  const PictureButtonTable& Buttons() const { return buttons_; }

 private:
  friend struct WindowObject<ButtonRow>;
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnLeftDown(int x, int y);
  void OnDestroy();
  void DrawButton(int index, int pressed);

  HWND parent_ = nullptr;
  HWND window_ = nullptr;
  PictureButtonTable buttons_;
  int selected_ = 0;
  PictureButtonHover hover_;
  HWND prompt_ = nullptr;
  HBRUSH brush_;
  HPEN lightPen_;
  HPEN darkPen_;
};
