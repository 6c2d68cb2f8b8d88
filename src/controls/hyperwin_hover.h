// The hover prompts of the hypertext windows, one step per timer tick: a
// definition when the mouse rests on an indication or action hyperword,
// the new-user help when it rests anywhere. Delays count ticks. The state is
// shared by all hypertext windows; only the active page's window ticks.
#pragma once

#include "controls/hyperwin_hit.h"

inline constexpr int kNoHoverWord = -1;
inline constexpr int kNoHoverCell = -1;

struct HoverState {
  int lastWord = kNoHoverWord;  // index of the hyperword under the mouse at the last tick
  int count = 0;                // ticks the mouse has rested
  int lastCell = kNoHoverCell;  // mouse cell at the last tick, none outside the window
};

// Cells are 10 x 10 pixels of the document: (y / 10) x 256 + x / 10.
int HoverCell(Point point);

struct HoverTick {
  int promptOpen = 0;      // a hover prompt of the hypertext windows is still shown
  int visible = 0;         // the window is visible
  int promptsAllowed = 0;  // the program-wide flag
  int frameActive = 0;     // the active window is the program's frame
  int textPrompt = 0;
  int newUserPrompt = 0;
  int textDelay = 0;
  int newUserDelay = 0;
  int inWindow = 0;         // the mouse lies inside the window
  int word = kNoHoverWord;  // the first 'I' or 'A' hyperword under the mouse
  int cell = kNoHoverCell;  // HoverCell of the mouse
};

enum class HoverAction {
  kIgnore,          // nothing to do this tick, nothing changed
  kCount,           // still resting; nothing to show yet
  kShowDefinition,  // open the definition of lastWord at the word
  kShowNewUser,     // open the new-user help at the mouse
  kClose,           // the mouse moved on: close the open prompt, counting starts over
};

HoverAction HoverStep(HoverState& state, const HoverTick& tick);

inline constexpr const char* kNewUserHyperText =
    "Hypertext window displays requested information.  Left-mouse click on colored and "
    "underlined text to search on that word or hold the mouse over the word to see a "
    "definition.  Right-mouse click for a menu of options.";
