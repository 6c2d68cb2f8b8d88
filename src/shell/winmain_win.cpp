// The entry routine: start-up, the message loop, shut-down.
#include <windows.h>

#include "shell/message_loop_win.h"
#include "shell/program_end.h"
#include "shell/shell_hooks_win.h"
#include "shell/shutdown_win.h"
#include "shell/startup_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  InstallShellHooks();
  int exitCode = StartProgram(instance, commandLine) ? RunMessageLoop() : 1;
  // An end requested from inside (a missing required table) carries its
  // own code, whichever loop it ended.
  if (ProgramEndRequested()) exitCode = RequestedExitCode();
  return ShutDownProgram(exitCode);
}
