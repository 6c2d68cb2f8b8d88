// The program's page list and the main window's side of the page protocol:
// hand a message to the active page, switch pages, delete them all.
//
// The shell keeps one PageList. At start-up each page is made after the
// main window (its constructor takes the main window handle) and added in
// the fixed order, its tab taking the page's Brush(), LightPen() and
// DarkPen(); SetActiveIndex restores the saved page, which is then shown
// with Show(). The main window passes what it does not answer to
// PassToActivePage, calls Show() on the active page when it is resized,
// SwitchPage on a tab change, Relayout() on every page and Show() on the
// active one after "&Reset", and DeleteAll() in its destroy handling (each
// page writes its colour as it goes). The tabs borrow the pages' brushes
// and pens, so they are not drawn after that.
#pragma once

#include <windows.h>

#include "pages/page_list.h"
#include "pages/page_win.h"

using PageList = PageSlots<PAGE>;

// What the main window does not answer itself goes to the active page, or
// to the default handling while there is none.
inline LRESULT PassToActivePage(const PageList& pages, HWND mainWindow, UINT message, WPARAM wParam,
                                LPARAM lParam) {
  if (PAGE* page = pages.Active()) return page->WindowProc(mainWindow, message, wParam, lParam);
  return DefWindowProcA(mainWindow, message, wParam, lParam);
}

// Hide on the old page, the main window repainted, Show on the new one.
// Returns 1 when the page changed.
inline int SwitchPage(PageList& pages, HWND mainWindow, int index) {
  return pages.Switch(index, [mainWindow] { InvalidateRect(mainWindow, nullptr, TRUE); });
}
