// The main window, class "FernII": fills the frame's page area, owns every
// page's child windows and every message box, and hands what it does not
// handle itself to the active page.
#pragma once

#include <windows.h>

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// 1 once the destroy handling (saving the settings and the active page,
// deleting the pages, ending the message loop) has run. It runs once, on
// whichever way out comes first.
int MainWindowDestroyHandled();
