#include "controls/help_win.h"

#include "base/path_util.h"
#include "base/process_state.h"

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
