// Installs the critical-error switch for the binary copies of the tables
// before the program's entry routine runs.
#include <windows.h>

#include "tables/quiet_file_errors.h"

namespace {
unsigned Quiet() { return SetErrorMode(SEM_FAILCRITICALERRORS); }

void Restore(unsigned previous) { SetErrorMode(previous); }

struct Installer {
  Installer() {
    QuietFileErrorHooks hooks;
    hooks.quiet = Quiet;
    hooks.restore = Restore;
    SetQuietFileErrorHooks(hooks);
  }
} g_installer;
}  // namespace
