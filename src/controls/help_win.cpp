#include "controls/help_win.h"

#include "base/messages.h"
#include "base/path_util.h"
#include "base/process_state.h"
#include "controls/prompt.h"
#include "win/handles_win.h"

namespace {
constexpr const char* kHelpFile = "fernwise.hlp";
}  // namespace

void ShowHelp(HWND owner, const char* keyword) {
  char path[MAX_PATH + 1];
  const ProcessState& process = Process();
  if (process.debug || !process.programFolder[0]) {
    CopyText(path, sizeof path, kHelpFile);
  } else {
    CopyText(path, sizeof path, process.programFolder);
    AppendText(path, sizeof path, "\\");
    if (!AppendText(path, sizeof path, kHelpFile)) CopyText(path, sizeof path, kHelpFile);
  }
  if (keyword)
    WinHelpA(owner, path, HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword));
  else
    WinHelpA(owner, path, HELP_CONTENTS, 0);
}

void HelpMenu(HWND window, HWND owner, const char* keyword) {
  PopupMenu menu;
  if (!menu) return;
  menu.Add(kMenuHelp, "&Help");
  POINT at{0, 0};
  GetCursorPos(&at);
  UINT chosen = 0;
  {
    PromptsHeldBack whileOpen;
    chosen = static_cast<UINT>(
        TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr));
  }
  if (chosen == kMenuHelp) ShowHelp(owner, keyword);
}
