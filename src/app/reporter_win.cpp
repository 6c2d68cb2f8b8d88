// Error messages as modal boxes owned by the main window, with an OK button
// only. Before the main window exists (or after it is gone) they have no
// owner.
#include <windows.h>

#include "base/reporter.h"
#include "app/shell_hooks_win.h"
#include "app/shell_win.h"

namespace {
class MessageBoxReporter : public Reporter {
 public:
  void Show(const char* text, const char* caption) override {
    HWND owner = Shell().mainWindow;
    if (owner && !IsWindow(owner)) owner = nullptr;
    MessageBoxA(owner, text, caption, MB_OK);
  }
};
}  // namespace

void InstallMessageBoxReporter() {
  static MessageBoxReporter reporter;
  SetReporter(&reporter);
}
