// Ending the run from deep inside (a required table that cannot be opened).
// The request may come while a handler, a modal message box or a dialog is
// on the stack, so nothing is destroyed here: a quit request ends every
// modal loop and then the message loop, and the entry routine's shut-down
// destroys the windows (which saves the settings) once no handler runs.
// During start-up the entry routine sees the request after each step.
#include <windows.h>

#include "base/program_end.h"
#include "app/shell_hooks_win.h"

namespace {
int g_exitCode = 0;

void OnEndRequested(int exitCode) {
  g_exitCode = exitCode;
  PostQuitMessage(exitCode);
}
}  // namespace

void InstallProgramEnd() { SetProgramEndHook(OnEndRequested); }

int RequestedExitCode() { return g_exitCode; }
