// The shell's Win32 side: the windows and drawing objects that the entry
// routine makes at start-up and tears down at shut-down, one set for the
// program.
#pragma once

#include <windows.h>

#include "shell/gdi_handles_win.h"
#include "shell/tab_frame_win.h"

// The shell colour's brush and the one-pixel pens of its two shades, made
// once at start and deleted at shut-down (or, on a way out that skips it,
// when the program's state goes).
struct ShellDrawing {
  GdiBrush brush;
  GdiPen lightPen;
  GdiPen darkPen;

  // Makes the three objects; returns 1 when all were made.
  int Make(COLORREF shell, COLORREF light, COLORREF dark);
  void Delete();
};

struct ShellState {
  HINSTANCE instance = nullptr;
  TabFrame frame;
  HWND mainWindow = nullptr;
  HWND annotationEdit = nullptr;
  // Set by the options dialog before it ends the run: the restart program is
  // started after the message loop.
  int restart = 0;
  COLORREF shellColour = 0;
  COLORREF lightShade = 0;
  COLORREF darkShade = 0;
  ShellDrawing drawing;
  // The pages arrive with the page framework; until then there are none and
  // no page is active.
  int pageCount = 0;
  int activePage = 0;
};

ShellState& Shell();
