#include "controls/picture_button_hover.h"

#include <climits>

namespace {
ButtonHoverAction Leave(PictureButtonHover* hover, int promptOpen) {
  *hover = PictureButtonHover{};
  return promptOpen ? ButtonHoverAction::kClose : ButtonHoverAction::kNone;
}
}  // namespace

ButtonHoverAction ButtonHoverTick(PictureButtonHover* hover, const ButtonHoverSample& s) {
  if (!hover) return ButtonHoverAction::kNone;
  if (!s.inside) return Leave(hover, s.promptOpen);
  if (s.button < 0) return s.closeOffButton ? Leave(hover, s.promptOpen) : ButtonHoverAction::kNone;
  if (s.button != hover->hovered) {
    // The first tick on a button only notes it.
    hover->hovered = s.button;
    hover->ticks = 0;
    hover->shown = 0;
    return s.promptOpen ? ButtonHoverAction::kClose : ButtonHoverAction::kNone;
  }
  if (hover->ticks < INT_MAX) ++hover->ticks;
  const int delay = s.delay > 0 ? s.delay : 0;
  if (hover->shown || s.promptOpen || hover->ticks < delay) return ButtonHoverAction::kNone;
  hover->shown = 1;
  return ButtonHoverAction::kOpen;
}
