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

// Opening the help file at a keyword (none: at its contents) belongs to the
// outside programs; until their handler is set, help requests do nothing.
using ShellHelpHandler = void (*)(const char* keyword);
void SetShellHelp(ShellHelpHandler handler);
void OpenShellHelp(const char* keyword);
