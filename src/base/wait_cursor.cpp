#include "base/wait_cursor.h"

namespace {
WaitCursorHooks g_hooks;
}

void SetWaitCursorHooks(const WaitCursorHooks& hooks) { g_hooks = hooks; }

WaitCursor::WaitCursor() {
  if (g_hooks.show) previous_ = g_hooks.show();
}

WaitCursor::~WaitCursor() {
  if (g_hooks.restore) g_hooks.restore(previous_);
}
