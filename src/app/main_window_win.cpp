#include "app/main_window_win.h"

#include <commdlg.h>
#include <windowsx.h>

#include <memory>

#include "hypertext/hyperfile.h"
#include "app/button_bar_program_win.h"
#include "app/test_queries.h"
#include "controls/hyper_window_win.h"
#include "controls/list_item_win.h"
#include "win/gdi_handles_win.h"
#include "controls/prompt.h"
#include "base/reporter.h"
#include "base/settings_key.h"
#include "app/settings_win.h"
#include "base/messages.h"
#include "app/shell_win.h"

namespace {
constexpr const char* kBibliographyFile = "bibliog.fwd";
constexpr unsigned kFirstCommand = kCommandCopy;
constexpr unsigned kLastCommand = kCommandExit;
constexpr int kCommandSlots = static_cast<int>(kLastCommand - kFirstCommand + 1);

int g_destroyHandled = 0;
ShellHelpHandler g_help = nullptr;
ShellCommandHandler g_commandHandlers[kCommandSlots] = {};

struct ListMarkObjects {
  GdiBitmap sound;
  GdiBitmap picture;
  GdiBitmap lpxItem;
} g_listMarks;

// The printer chosen last stays chosen for the next print command.
struct PrinterChoice {
  HGLOBAL devMode = nullptr;
  HGLOBAL devNames = nullptr;
  void Free() {
    if (devMode) GlobalFree(devMode);
    if (devNames) GlobalFree(devNames);
    devMode = devNames = nullptr;
  }
} g_printer;

PAGE* ActivePage() { return Shell().pages.Active(); }

int IsTabId(WPARAM id) { return id >= kFirstTabId && id <= kLastTabId; }
int IsCommandId(WPARAM id) { return id >= kFirstCommand && id <= kLastCommand; }

void OnCreate(HWND window) {
  Shell().mainWindow = window;
  HINSTANCE instance = Shell().instance;
  g_listMarks.sound.Reset(LoadBitmapA(instance, "IDB_SOUND"));
  g_listMarks.picture.Reset(LoadBitmapA(instance, "IDB_PICTURE"));
  g_listMarks.lpxItem.Reset(LoadBitmapA(instance, "IDB_LPXITEM"));
}

// The stored number is a page index, read back at the next start.
void SaveActivePage() {
  StoreKey key = OpenProgramKey();
  if (!key.IsOpen()) return;
  if (!WriteNumber(key, "Tab", Shell().pages.ActiveIndex()))
    ReportError("Save Options Failed", "Error");
}

void OnDestroy() {
  if (g_destroyHandled) return;
  g_destroyHandled = 1;
  SaveActivePage();
  SaveSettingsWithFrame(Shell().frame.window());
  g_listMarks.sound.Reset();
  g_listMarks.picture.Reset();
  g_listMarks.lpxItem.Reset();
  g_printer.Free();
  DeleteAllPages();
  DeleteProgramButtonBar();
  PostQuitMessage(0);
}

void OnSize(HWND window) {
  if (PAGE* page = ActivePage()) page->Show();
  LayOutProgramButtonBar(1);
  InvalidateRect(window, nullptr, TRUE);
}

void OnDisplayChange() {
  if (PAGE* page = ActivePage()) page->Show();
  LayOutProgramButtonBar(0);
}

// F1 anywhere reaches the main window (the message loop re-addresses it).
void OnHelpKey() {
  if (PAGE* page = ActivePage()) OpenShellHelp(page->HelpKeyword());
}

// Shift + right button flips between the first two pages.
void SwitchFirstTwoPages(HWND window) {
  PageList& pages = Shell().pages;
  const int target = pages.ActiveIndex() == 0 ? 1 : 0;
  if (!pages.At(target)) return;
  Shell().frame.SetCurrentTab(target);
  SwitchPage(pages, window, target);
}

// From the strip the index comes with the request; from a command (-1) the
// tab is looked up by its id and marked current first. An id without a
// tab names no page, and nothing changes.
void OnPageSwitch(HWND window, int tabId, int index) {
  PageList& pages = Shell().pages;
  if (index == pages.ActiveIndex()) return;
  if (index == -1) {
    index = Shell().frame.FindTab(tabId);
    if (!pages.At(index)) return;
    Shell().frame.SetCurrentTab(index);
  }
  SwitchPage(pages, window, index);
}

// --- shell commands: each returns 1 when the request is answered here and
// not passed on to the page.

int CopyCommand(HWND window, LPARAM lParam) {
  SendMessageA(window, WM_COPY, static_cast<WPARAM>(LOWORD(lParam)), 0);
  return 0;
}

int PrintCommand(HWND window, LPARAM) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.hDevMode = g_printer.devMode;
  dialog.hDevNames = g_printer.devNames;
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  BOOL chosen = FALSE;
  {
    PromptsHeldBack whileOpen;
    chosen = PrintDlgA(&dialog);
  }
  g_printer.devMode = dialog.hDevMode;
  g_printer.devNames = dialog.hDevNames;
  if (!chosen || !dialog.hDC) return 0;
  SendMessageA(window, PM_PRINT, reinterpret_cast<WPARAM>(dialog.hDC), 0);
  DeleteDC(dialog.hDC);
  return 0;
}

// The bibliography is one whole file shown in the herb page's hypertext
// pane, read by a reader of its own so that the view reader keeps the
// file it has.
int BibliographyCommand(HWND window, LPARAM) {
  SendMessageA(window, PM_SETMODE, static_cast<WPARAM>(kTabHerbs), -1);
  auto reader = std::make_unique<HyperFile>();
  if (reader->Open(kBibliographyFile) && reader->WholeText())
    SendMessageA(window, PM_SHOWTEXT, 0, reinterpret_cast<LPARAM>(reader->WholeText()));
  return 0;
}

int MailCommand(HWND window, LPARAM) {
  SendMessageA(window, PM_MAILTEXT, 0, 0);
  return 0;
}

int HelpCommand(HWND, LPARAM) {
  OpenShellHelp(nullptr);
  return 0;
}

int ExitCommand(HWND, LPARAM) {
  ReleaseCapture();
  if (HWND frame = Shell().frame.window()) PostMessageA(frame, FM_CLOSE, 0, 0);
  return 1;
}

// Options, movie, web and about open what their parts provide.
int HandledElsewhere(HWND window, unsigned id) {
  ShellCommandHandler handler = g_commandHandlers[id - kFirstCommand];
  if (handler) handler(window);
  return 0;
}

struct CommandRow {
  unsigned id;
  int (*run)(HWND window, LPARAM lParam);
};

constexpr CommandRow kCommands[] = {
    {kCommandCopy, CopyCommand},           {kCommandPrint, PrintCommand},
    {kCommandBibliography, BibliographyCommand}, {kCommandMail, MailCommand},
    {kCommandHelp, HelpCommand},           {kCommandExit, ExitCommand},
};

// Id 1002 has no action and only reaches the page.
int OnCommand(HWND window, unsigned id, LPARAM lParam) {
  for (const CommandRow& row : kCommands)
    if (row.id == id) return row.run(window, lParam);
  return HandledElsewhere(window, id);
}

// Returns 1 when PM_SETMODE is answered here (with 0) and not passed on.
int OnSetMode(HWND window, WPARAM wParam, LPARAM lParam) {
  if (IsTabId(wParam)) {
    OnPageSwitch(window, static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
  }
  if (IsCommandId(wParam)) return OnCommand(window, static_cast<unsigned>(wParam), lParam);
  return 0;
}

// A test program reads the active page's hypertext window as laid out.
LRESULT OnHyperWordQuery(WPARAM index, LPARAM field) {
  PAGE* page = ActivePage();
  HWND hypertext = page ? page->HypertextWindow() : nullptr;
  const HyperDocument* document = HyperWindowDocument(hypertext);
  if (!document) return -1;
  return HyperWordFieldOf(*document, GetScrollPos(hypertext, SB_VERT), static_cast<int>(index),
                          static_cast<int>(field));
}

LRESULT OnListItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ListItemMessage(window, message, wParam, lParam, {g_listMarks.lpxItem.Get(), g_listMarks.picture.Get()});
}
}  // namespace

int MainWindowDestroyHandled() { return g_destroyHandled; }

void SetShellHelp(ShellHelpHandler handler) { g_help = handler; }

void OpenShellHelp(const char* keyword) {
  if (g_help) g_help(keyword);
}

ListMarkBitmaps ListMarks() {
  return {g_listMarks.sound.Get(), g_listMarks.picture.Get(), g_listMarks.lpxItem.Get()};
}

void SetShellCommand(unsigned commandId, ShellCommandHandler handler) {
  if (IsCommandId(commandId)) g_commandHandlers[commandId - kFirstCommand] = handler;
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
      OnDisplayChange();
      break;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return OnListItem(window, message, wParam, lParam);
    case WM_TIMER:
      Shell().frame.OnTick();
      break;
    case WM_KEYUP:
      if (wParam == VK_F1) OnHelpKey();
      break;
    case WM_RBUTTONUP:
      if (wParam & MK_SHIFT) {
        SwitchFirstTwoPages(window);
        return DefWindowProcA(window, message, wParam, lParam);
      }
      break;
    case PM_SETMODE:
      if (OnSetMode(window, wParam, lParam)) return 0;
      break;
    case PM_HYPERWORDFIELD:
      return OnHyperWordQuery(wParam, lParam);
    default:
      break;
  }
  return PassToActivePage(Shell().pages, window, message, wParam, lParam);
}
