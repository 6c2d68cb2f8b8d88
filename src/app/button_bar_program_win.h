// The program's button bar along the bottom of the main window: built once
// at start-up, laid out again whenever the main window changes size, and
// deleted by the main window's destruction handling.
#pragma once

#include <windows.h>

#include "app/button_bar_program.h"
#include "controls/button_bar_win.h"

// Adds the buttons whose conditions hold (copy, print, options, mail,
// movie, web, about, bibliography, help, exit) and creates the bar along
// the bottom of mainWindow. webGlyph, when given, is the web button's
// glyph made from the web browser's icon (the bar owns it from then on);
// without it the plain "IDB_HTTP" glyph is used. Sets the web-available
// flag. Returns 1 when the bar window exists.
int CreateProgramButtonBar(HWND mainWindow, const ProgramBarConditions& conditions,
                           HBITMAP webGlyph = nullptr);

// Moves the bar to the bottom of the main window as it is now; repaints it
// first when asked. Does nothing before the bar is built.
void LayOutProgramButtonBar(int repaint);

// Deletes the bar's bitmaps and destroys its window.
void DeleteProgramButtonBar();

// The bar, or none before it is built and after it is deleted.
ButtonBar* ProgramButtonBar();
