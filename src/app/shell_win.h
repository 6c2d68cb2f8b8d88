// The shell's Win32 side: the windows and drawing objects that the entry
// routine makes at start-up and tears down at shut-down, one set for the
// program.
#pragma once

#include <windows.h>

#include <memory>

#include "pages/page_list_win.h"
#include "win/gdi_handles_win.h"
#include "app/frame_win.h"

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
  // The pages in creation order; a page's place in the list is its page
  // index, and the active one is saved as "Tab". Each page made at start-up
  // is added here and gets its tab (AddPageWithTab).
  PageList pages;
};

ShellState& Shell();

// Appends a page made at start-up to the page list and gives it its tab,
// drawn in the page's brush and pens. Returns the page's index, or -1 when
// there is no page or the list is full (the page is deleted then).
int AddPageWithTab(std::unique_ptr<PAGE> page, int tabId, const char* label);

// The main window's destroy handling and the shut-down: the tabs, which
// borrow the pages' drawing objects, go first, then every page (each
// writes its colour).
void DeleteAllPages();
