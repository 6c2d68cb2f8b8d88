// The entry routine: start-up, the message loop, shut-down.
#include <windows.h>

#include "app/shell_win.h"
#include "app/shutdown_win.h"
#include "app/startup_win.h"
#include "base/program_end.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  InstallShellHooks();
  int exitCode = StartProgram(instance, commandLine) ? RunMessageLoop() : 1;
  // An end requested from inside (a missing required table) carries its
  // own code, whichever loop it ended.
  if (ProgramEndRequested()) exitCode = RequestedExitCode();
  return ShutDownProgram(exitCode);
}
