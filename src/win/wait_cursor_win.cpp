// The wait cursor during long operations (loading a table, building an
// index, a search), with the previous cursor restored afterwards.
#include <windows.h>

#include "win/wait_cursor_win.h"
#include "base/wait_cursor.h"

namespace {
void* ShowWait() { return SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

void Restore(void* previous) { SetCursor(static_cast<HCURSOR>(previous)); }
}  // namespace

void InstallWaitCursor() {
  WaitCursorHooks hooks;
  hooks.show = ShowWait;
  hooks.restore = Restore;
  SetWaitCursorHooks(hooks);
}
