// The shell's Win32 side: the windows and drawing objects that the entry
// routine makes at start-up and tears down at shut-down, one set for the
// program; the program's answers to the seams of the lower layers (message
// boxes, the wait cursor, ending the run, background textures); the shell
// colours; saving the settings with the frame's rectangle; the message loop.
#pragma once

#include <windows.h>

#include <memory>

#include "app/frame_win.h"
#include "pages/page_list_win.h"
#include "win/gdi_handles_win.h"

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
  // 1 when the run ends to start again (a change of product line): the
  // restart program is started after the message loop.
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

// Reads the shell colour ("Color", or the system's button face) and makes
// the shell's drawing objects. Returns 1 when all were made; without them the
// shell paints in system colours.
int SetUpShellColours();

// Installs message boxes owned by the main window for the reporter, the
// system wait cursor, and ending the run on request; the entry routine does
// so before anything can report.
void InstallShellHooks();
// The exit code carried by the last EndProgram request (0 when none came).
int RequestedExitCode();

// Installs the GDI background maker and makes the background named by the
// settings. Call once at start, after the message reporter is installed;
// until then the record only names its background.
void UseGdiBackgrounds();

// SaveSettings with the frame window's rectangle as it is when restored (a
// maximised or minimised frame saves the rectangle it comes back to);
// without one when the rectangle cannot be had.
void SaveSettingsWithFrame(HWND frame);

// The message loop, until the quit request; returns its exit code. F1
// released anywhere goes to the main window.
int RunMessageLoop();
