// The help prompt over a fixed region of a page (the text pages' edit
// field): once the mouse has rested in one 10-pixel cell of the region for
// the delay's number of ticks, a prompt with the region's text opens; it
// closes as soon as the mouse moves on or a button is pressed. Counted on
// the main window's 100-millisecond ticks.
#pragma once

struct RegionPromptSlot {
  int cell = -1;  // the mouse's cell at the last tick, -1 after a press
  int ticks = 0;
};

// What one tick found.
struct RegionPromptSample {
  int visible = 0;         // the page's window is visible
  int promptsAllowed = 0;  // the program-wide flag (no menu or dialog open)
  int promptsOn = 0;       // the page's option (NewUserPrompt)
  int cell = 0;            // the mouse's cell in the window's client area
  int inside = 0;          // the mouse lies in the region
  int delay = 0;           // ticks (NewUserDelay)
  int hasText = 0;         // the region's prompt text is not empty
};

enum class RegionPromptAction {
  kNone,   // nothing to do
  kOpen,   // open the prompt 18 pixels right of the cursor
  kClose,  // close the region's prompt if it is open
};

// The mouse's cell: (y / 10) x 256 + x / 10, divisions toward zero.
int RegionPromptCell(int x, int y);

// One tick: a tick while the window is hidden, prompts are held back or the
// option is off changes nothing. A tick in the same cell inside the region
// counts, and the count reaching the delay opens the prompt (once: the next
// tick counts past it; a delay below 1 counts as 1). Any other tick starts
// counting afresh in the new cell and closes the prompt.
RegionPromptAction RegionPromptTick(RegionPromptSlot* slot, const RegionPromptSample& sample);

// A mouse button pressed: the count starts again and the prompt closes.
RegionPromptAction RegionPromptPress(RegionPromptSlot* slot);
