#include "pages/vitamins_region_prompt.h"

int RegionPromptCell(int x, int y) { return (y / 10) * 256 + x / 10; }

RegionPromptAction RegionPromptTick(RegionPromptSlot* slot, const RegionPromptSample& sample) {
  if (!slot || !sample.visible || !sample.promptsAllowed || !sample.promptsOn) return RegionPromptAction::kNone;
  if (slot->cell == sample.cell && sample.inside) {
    // A delay of 0 opens at the first tick that finds the mouse still,
    // rather than never.
    const int delay = sample.delay < 1 ? 1 : sample.delay;
    // The count stops just past the delay, so the prompt opens once per
    // rest; a long rest does not reopen a prompt that timed out.
    if (slot->ticks <= delay) ++slot->ticks;
    if (slot->ticks == delay && sample.hasText) return RegionPromptAction::kOpen;
    return RegionPromptAction::kNone;
  }
  slot->ticks = 0;
  slot->cell = sample.cell;
  return RegionPromptAction::kClose;
}

RegionPromptAction RegionPromptPress(RegionPromptSlot* slot) {
  if (!slot) return RegionPromptAction::kNone;
  slot->ticks = 0;
  slot->cell = -1;
  return RegionPromptAction::kClose;
}
