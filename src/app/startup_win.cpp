#include "app/startup_win.h"

#include <cctype>
#include <cstring>
#include <direct.h>

#include "pages/nutribead_page_win.h"
#include "pages/text_page_win.h"
#include "app/background_win.h"
#include "app/button_bar_program_win.h"
#include "app/main_window_win.h"
#include "base/path_util.h"
#include "base/process_state.h"
#include "base/program_end.h"
#include "base/settings.h"
#include "base/settings_key.h"
#include "base/settings_store.h"
#include "app/shell_colours_win.h"
#include "base/messages.h"
#include "app/shell_win.h"
#include "app/splash_win.h"
#include "app/window_classes_win.h"
#include "tables/catalogue.h"

namespace {
char* g_commandLine = nullptr;

// The settings record loads itself on first use, normally while the tables
// are made before the entry routine, with the folders resolved from the
// working folder the process started in. Its background texture becomes a
// device bitmap only now that drawing and message boxes are ready.
int LoadProgramSettings() {
  TheSettings();
  UseGdiBackgrounds();
  return 1;
}

// Every installation folder is built from the working folder current at
// process start, not from the program's folder.
int RememberStartFolder() {
  CurrentFolder(Process().startFolder, sizeof Process().startFolder);
  return 1;
}

int ExamineCommandLine() {
  ParseSwitches(g_commandLine);
  return 1;
}

// The program folder is always taken (the restart program lives there);
// the working folder and drive move to it unless debugging.
int EnterProgramFolder() {
  char path[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path) return 1;  // no usable path: stay where we are
  char* cut = std::strrchr(path, '\\');
  if (!cut) return 1;
  *cut = 0;
  ProcessState& ps = Process();
  if (!CopyText(ps.programFolder, sizeof ps.programFolder, path)) {
    ps.programFolder[0] = 0;
    return 1;
  }
  if (ps.debug) return 1;
  _chdir(ps.programFolder);
  if (std::isalpha(static_cast<unsigned char>(ps.programFolder[0])) && ps.programFolder[1] == ':')
    _chdrive(std::toupper(static_cast<unsigned char>(ps.programFolder[0])) - 'A' + 1);
  ResolveFolders();
  return 1;
}

int RegisterClasses() { return RegisterShellClasses(Shell().instance); }

int MakeShellColours() {
  SetUpShellColours();  // without its drawing objects the shell paints in system colours
  return 1;
}

int CreateFrame() { return Shell().frame.Create(Shell().instance, TheSettings().WinSize); }

int ClearRestartFlag() {
  Shell().restart = 0;
  return 1;
}

int ShowSplashPicture() {
  ShowSplash(Shell().instance);
  return 1;
}

// The synonym and genus-species indexes are built here once they exist
// (synonyms first). Until then the herb table, which they read, is loaded
// here, so that a missing herb table ends the run at this point as it will
// then.
int BuildNameIndexes() {
  HerbTable().Load();
  return 1;
}

int CreateMainWindow() {
  HWND main = Shell().frame.CreateMainWindow("FernII", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
  return main != nullptr;
}

// Out of sight until a page places it. Its read-only state and text limit
// follow the annotation store once that exists.
int CreateAnnotationEdit() {
  const DWORD style =
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnotationEditId));
  Shell().annotationEdit = CreateWindowExA(0, "EDIT", "", style, -100, -100, 10, 10,
                                           Shell().mainWindow, id, Shell().instance, nullptr);
  return 1;
}

int StartMainTimer() {
  SetTimer(Shell().mainWindow, kMainTimerId, kMainTimerMs, nullptr);
  return 1;
}

int RepaintFrame() {
  DeleteAllPages();
  InvalidateRect(Shell().frame.window(), nullptr, TRUE);
  UpdateWindow(Shell().frame.window());
  return 1;
}

// Painted at once, so that the tab strip grows while the splash is up.
void RepaintFrameNow() { UpdateWindow(Shell().frame.window()); }

// The pages (herbs, products, components, search, calculator, dictionary)
// are made here in that order, each with its tab; the herb, product,
// search and calculator pages join once they exist.
int CreatePages() {
  HWND main = Shell().mainWindow;
  AddPageWithTab(MakeComponentsPage(main, Shell().annotationEdit), kTabComponents, "Components");
  RepaintFrameNow();
  if (ProductTable().Exists()) AddPageWithTab(MakeNutribeadPage(main), kTabNutribead, "NutriBead");
  AddPageWithTab(MakeDictionaryPage(main, Shell().annotationEdit), kTabDictionary, "Dictionary");
  RepaintFrameNow();
  return 1;
}

// The stored "Tab" is a page index, not a tab id: it is held to the pages
// there are, so it selects another page when the product pages come or go.
// The first page is the active one until then; without a stored value (or
// without the program key, as on the first run) it stays active and is
// shown, so that the first start does not come up with an empty page area.
int RestoreActivePage() {
  ShellState& shell = Shell();
  PageList& pages = shell.pages;
  if (pages.Count() == 0) return 1;
  int tab = 0;  // stays 0 when missing
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  if (key.IsOpen()) ReadNumber(key, "Tab", &tab);
  if (tab < 0) tab = 0;
  if (tab > pages.Count() - 1) tab = pages.Count() - 1;
  if (tab != 0) pages.At(0)->Hide();
  shell.frame.SetCurrentTab(tab);
  InvalidateRect(shell.mainWindow, nullptr, TRUE);
  pages.SetActiveIndex(tab);
  pages.Active()->Show();
  return 1;
}

// The mail button needs the mail support loaded, the movie button a
// program registered for ".AVI" and the intro movie, the web button a
// program registered for ".HTM": until those are looked up here, the three
// stay off the bar.
int BuildButtonBar() {
  ProgramBarConditions conditions;
  CreateProgramButtonBar(Shell().mainWindow, conditions);
  return 1;
}

int EndSplashPicture() {
  EndSplash();
  return 1;
}

int RepaintActivePage() {
  SendMessageA(Shell().mainWindow, PM_REPAINT, 0, 0);
  return 1;
}

// The tips dialog opens here, when HelpTips is on, once it exists.
int ShowTips() { return 1; }

using Step = int (*)();

// The start-up order. A step that returns 0 stops the start-up; so does an
// end requested from inside a step (a required table missing).
constexpr Step kSteps[] = {
    LoadProgramSettings, RememberStartFolder, ExamineCommandLine, EnterProgramFolder,
    RegisterClasses,     MakeShellColours,    CreateFrame,        ClearRestartFlag,
    ShowSplashPicture,   BuildNameIndexes,    CreateMainWindow,   CreateAnnotationEdit,
    StartMainTimer,      RepaintFrame,        CreatePages,        RestoreActivePage,
    BuildButtonBar,      EndSplashPicture,    RepaintActivePage,  ShowTips,
};
}  // namespace

int StartProgram(HINSTANCE instance, char* commandLine) {
  Shell().instance = instance;
  g_commandLine = commandLine;
  for (Step step : kSteps) {
    if (!step() || ProgramEndRequested()) return 0;
  }
  return 1;
}
