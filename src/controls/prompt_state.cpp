#include "controls/prompt_state.h"

namespace {
// On from the start: the frame is the active window once it is shown, and
// its deactivation is what turns the flag off.
int g_promptsAllowed = 1;
}  // namespace

int PromptsAllowed() { return g_promptsAllowed; }

void SetPromptsAllowed(int on) { g_promptsAllowed = on ? 1 : 0; }

int PromptTick(int* ticks) {
  if (!ticks) return 1;
  if (*ticks < kPromptLifeTicks) ++*ticks;
  return *ticks >= kPromptLifeTicks;
}
