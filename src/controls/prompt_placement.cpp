#include "controls/prompt_placement.h"

int PromptWrapWidth(int screenWidth) { return screenWidth > 0 ? screenWidth / 3 : 0; }

Rect PlacePrompt(Point mouse, const Point* point, int textWidth, int textHeight,
                      const PromptScreen& screen) {
  const int w = textWidth > 0 ? textWidth : 0;
  const int h = textHeight > 0 ? textHeight : 0;
  int x = point ? point->x : mouse.x;
  int y = point ? point->y : mouse.y + screen.cursorHeight;
  x += 2;
  y -= 2;
  if (x < 0) x = 0;
  if (!point) {
    // Below the cursor when it fits, else above it, clear of the cursor.
    if (y + h > screen.height) y -= h + screen.cursorHeight * 3 / 2;
    // A prompt at the far right would be cut off by the screen's edge.
    if (x + w > screen.width) x = screen.width - w;
  } else if (x + w > screen.width) {
    x = screen.width - w;
    y = point->y - h;
  }
  if (y + h > screen.height) y = screen.height - h;
  if (y < 0) y = 0;
  if (x < 0) x = 0;
  return {x, y, x + w + 2, y + h + 2};
}
