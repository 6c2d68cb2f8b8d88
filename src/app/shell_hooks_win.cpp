#include "app/shell_hooks_win.h"

#include "win/wait_cursor_win.h"

void InstallShellHooks() {
  InstallMessageBoxReporter();
  InstallWaitCursor();
  InstallProgramEnd();
}
