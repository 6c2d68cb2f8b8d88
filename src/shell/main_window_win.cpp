#include "shell/main_window_win.h"

#include "shell/button_bar_program_win.h"
#include "shell/reporter.h"
#include "shell/settings_key.h"
#include "shell/settings_win.h"
#include "shell/shell_requests.h"
#include "shell/shell_win.h"

namespace {
int g_destroyHandled = 0;
ShellHelpHandler g_help = nullptr;

// The three small pictures of the list drawing ("IDB_SOUND", "IDB_PICTURE",
// "IDB_LPXITEM") are loaded here once the resources carry them.
void LoadListBitmaps() {}
void DeleteListBitmaps() {}

void OnCreate(HWND window) {
  Shell().mainWindow = window;
  LoadListBitmaps();
}

// The stored number is a page index, read back at the next start.
void SaveActivePage() {
  StoreKey key = OpenProgramKey();
  if (!key.IsOpen()) return;
  if (!WriteNumber(key, "Tab", Shell().activePage)) ReportError("Save Options Failed", "Error");
}

// Pages are deleted here once they exist.
void DeletePagesAndButtonBar() {
  Shell().pageCount = 0;
  DeleteProgramButtonBar();
}

void OnDestroy() {
  if (g_destroyHandled) return;
  g_destroyHandled = 1;
  SaveActivePage();
  SaveSettingsWithFrame(Shell().frame.window());
  DeleteListBitmaps();
  DeletePagesAndButtonBar();
  PostQuitMessage(0);
}

void OnSize(HWND window) {
  // The active page's Show comes with the pages.
  LayOutProgramButtonBar(1);
  InvalidateRect(window, nullptr, TRUE);
}

// Ticks drive the hover prompts of the tab strip and the active page.
void OnTimer(WPARAM) {}

// F1 anywhere reaches the main window (the message loop re-addresses it):
// help for the active page, once help and pages exist.
void OnHelpKey() {}

// Shell commands of the button bar. Exit is the one that needs nothing
// else; the rest arrive with the bar and the dialogs. Returns 1 when the
// command is answered here and not passed on to the page.
int OnCommand(WPARAM id) {
  if (id == kCommandExit) {
    ReleaseCapture();
    if (Shell().frame.window()) PostMessageA(Shell().frame.window(), FM_CLOSE, 0, 0);
    return 1;
  }
  return 0;
}

// What the main window does not handle goes to the active page; without
// pages, to the default handling.
LRESULT PassToPage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

int MainWindowDestroyHandled() { return g_destroyHandled; }

void SetShellHelp(ShellHelpHandler handler) { g_help = handler; }

void OpenShellHelp(const char* keyword) {
  if (g_help) g_help(keyword);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      break;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NCDESTROY:
      Shell().mainWindow = nullptr;
      Shell().annotationEdit = nullptr;
      break;
    case WM_SIZE:
      OnSize(window);
      break;
    case WM_DISPLAYCHANGE:
      LayOutProgramButtonBar(0);
      break;
    case WM_TIMER:
      OnTimer(wParam);
      break;
    case WM_KEYUP:
      if (wParam == VK_F1) OnHelpKey();
      break;
    default:
      if (message == PM_SETMODE && OnCommand(wParam)) return 0;
      break;
  }
  return PassToPage(window, message, wParam, lParam);
}
