#include "shell/shell_hooks_win.h"

void InstallShellHooks() {
  InstallMessageBoxReporter();
  InstallWaitCursor();
  InstallProgramEnd();
}
