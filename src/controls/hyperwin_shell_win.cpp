#include "controls/hyperwin_shell_win.h"

#include "base/messages.h"

namespace {
// Tab ids run from 2000 (herb page) to 2005 (dictionary page); -1 as the
// index asks the main window to find the tab itself.
constexpr WPARAM kDictionaryTab = 2005;
}  // namespace

void AskMainWindowToCopy(HWND mainWindow) { SendMessageA(mainWindow, PM_SETMODE, kCommandCopy, 0); }

void ShowDictionaryPage(HWND mainWindow) {
  SendMessageA(mainWindow, PM_SETMODE, kDictionaryTab, static_cast<LPARAM>(-1));
}

int SendMailText(HWND, const char*, const char*) { return 0; }
