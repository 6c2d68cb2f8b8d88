// The hover prompts of the button bar and the button rows, counted in the
// ticks of their 100-millisecond timers: a prompt opens once the mouse has
// rested on one button for ButtonDelay ticks after the tick that found it
// there, and closes when the mouse moves to another button or leaves.
#pragma once

struct PictureButtonHover {
  int hovered = -1;  // the button the mouse rests on, -1 for none
  int ticks = 0;     // ticks counted on it since the one that found it
  int shown = 0;     // its prompt has been opened during this rest
};

// What one tick found.
struct ButtonHoverSample {
  int inside = 0;      // the mouse is in the bar's or row's client area
  int button = -1;     // the last button holding the mouse, -1 for none
  int promptOpen = 0;  // this bar's or row's prompt still exists
  int delay = 0;       // ButtonDelay
  int closeOffButton = 0;  // the bar closes its prompt between buttons
};

enum class ButtonHoverAction {
  kNone,
  kOpen,   // open a prompt with the hovered button's text
  kClose,  // close the open prompt
};

// One tick. The caller skips ticks without an open prompt while prompts
// are not allowed (the flag, ButtonPrompt, the frame not active). A rest
// shows its prompt once: a prompt that timed out or was closed by a click
// comes back only after the mouse has left the button.
ButtonHoverAction ButtonHoverTick(PictureButtonHover* hover, const ButtonHoverSample& sample);
