// Where a prompt window opens: below the mouse (or at a given point) and
// kept on the screen. The text is measured first, word-wrapped at a third
// of the screen's width; the window is the text's size plus a one-pixel
// border on each side.
#pragma once

#include "base/geometry.h"

struct PromptScreen {
  int width = 0;
  int height = 0;
  int cursorHeight = 0;  // the system cursor's height
};

// The width at which a prompt's text is wrapped.
int PromptWrapWidth(int screenWidth);

// mouse: the cursor's screen position, used when point is none (the prompt
// then opens below the cursor, or above it near the bottom of the screen).
// point: where a prompt asked for at a place opens (a hyperword's right
// edge and top); near the right edge it moves left and up by its height.
// textWidth, textHeight: the measured text. The result is the window's
// rectangle on the screen, border included.
Rect PlacePrompt(Point mouse, const Point* point, int textWidth, int textHeight,
                      const PromptScreen& screen);
