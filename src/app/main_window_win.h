// The main window, class "FernII": fills the frame's page area, owns every
// page's child windows and every message box, carries out the shell
// commands of the button bar, switches pages, and hands what it does not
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

// The three small pictures of the owner-drawn list items, loaded when the
// main window is made and deleted with it: the sound mark, the picture mark
// and the calculator item mark ("IDB_SOUND", "IDB_PICTURE", "IDB_LPXITEM").
// None before creation, after destruction or when a resource is missing.
struct ListMarkBitmaps {
  HBITMAP sound = nullptr;
  HBITMAP picture = nullptr;
  HBITMAP lpxItem = nullptr;
};
ListMarkBitmaps ListMarks();

// The shell commands that open a dialog or an outside program (options,
// movie, web, about): each one's part sets its handler; a command without
// one only reaches the active page.
using ShellCommandHandler = void (*)(HWND mainWindow);
void SetShellCommand(unsigned commandId, ShellCommandHandler handler);
