#include "tables/quiet_file_errors.h"

namespace {
QuietFileErrorHooks g_hooks;
}

void SetQuietFileErrorHooks(const QuietFileErrorHooks& hooks) { g_hooks = hooks; }

QuietFileErrors::QuietFileErrors() {
  if (g_hooks.quiet && g_hooks.restore) {
    previous_ = g_hooks.quiet();
    active_ = 1;
  }
}

QuietFileErrors::~QuietFileErrors() {
  if (active_ && g_hooks.restore) g_hooks.restore(previous_);
}
