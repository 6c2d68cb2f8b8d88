// The Win32 side shared by the button bar and the button rows: loading a
// glyph, drawing a button up or down, and the hover prompts run on each
// tick of their timers.
#pragma once

#include <windows.h>

#include "controls/pane_frame_win.h"
#include "controls/picture_button.h"
#include "controls/picture_button_hover.h"

// The bitmap resource of that name from the program, or none when it is
// missing (the button then shows only its box).
HBITMAP LoadGlyph(const char* name);

inline HBITMAP NormalBitmap(const PictureButton& b) { return static_cast<HBITMAP>(b.normalBitmap); }
inline HBITMAP SelectedBitmap(const PictureButton& b) {
  return static_cast<HBITMAP>(b.selectedBitmap);
}

// A bar button: raised, or pressed in the dark pen, with its 17 x 17 glyph.
void DrawBarButton(HDC dc, const FrameDrawing& drawing, const PictureButton& button, int pressed);
// A row button: raised with the normal bitmap, or pressed with the
// selected one, each at the glyph's own size.
void DrawRowButton(HDC dc, const FrameDrawing& drawing, const PictureButton& button, int pressed);

// 1 when the program's frame (class "Fernwise") is the active window.
int FrameIsActive();

// One tick of a bar's or row's button prompts: opens a prompt with the
// hovered button's text after ButtonDelay ticks, closes it when the mouse
// moves on or leaves (the bar also between buttons). *prompt is the
// prompt this window remembers.
void RunButtonPrompts(HWND window, const PictureButtonTable& table, PictureButtonHover* hover,
                      HWND* prompt, int closeOffButton);
