#include "controls/hyperwin_hover.h"

namespace {
// Enough for years of ticks; the count only has to reach the delays.
constexpr int kCountCeiling = 1 << 30;
}  // namespace

int HoverCell(Point point) { return (point.y / 10) * 256 + point.x / 10; }

HoverAction HoverStep(HoverState& state, const HoverTick& tick) {
  if (!tick.promptOpen && !(tick.visible && tick.promptsAllowed && tick.frameActive &&
                            (tick.textPrompt || tick.newUserPrompt)))
    return HoverAction::kIgnore;

  // Outside the window there is no word and no cell to rest on.
  const int word = tick.textPrompt && tick.inWindow ? tick.word : kNoHoverWord;
  const int sameWord = word != kNoHoverWord && word == state.lastWord;
  const int sameCell = tick.inWindow && tick.cell == state.lastCell;

  if (sameWord || (tick.newUserPrompt && sameCell)) {
    if (state.count < kCountCeiling) ++state.count;
    // A delay of 0 means at once, the first tick that finds the same word.
    const int textDelay = tick.textDelay < 1 ? 1 : tick.textDelay;
    if (state.count == textDelay && sameWord) {
      state.lastCell = kNoHoverCell;
      return HoverAction::kShowDefinition;
    }
    if (state.count >= tick.newUserDelay && tick.newUserPrompt && sameCell && !tick.promptOpen)
      return HoverAction::kShowNewUser;
    return HoverAction::kCount;
  }

  state.lastWord = word;
  state.count = 0;
  state.lastCell = tick.inWindow ? tick.cell : kNoHoverCell;
  return HoverAction::kClose;
}
