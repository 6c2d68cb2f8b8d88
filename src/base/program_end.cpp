#include "base/program_end.h"

namespace {
ProgramEndHook g_hook = nullptr;
int g_requested = 0;
}  // namespace

void SetProgramEndHook(ProgramEndHook hook) { g_hook = hook; }

void EndProgram(int exitCode) {
  g_requested = 1;
  if (g_hook) g_hook(exitCode);
}

int ProgramEndRequested() { return g_requested; }

void ClearProgramEndRequest() { g_requested = 0; }
