#include "app/tab_frame_layout.h"

int StripHeight(int captionHeight) { return captionHeight * 3 / 2; }

int StripBottom(int captionHeight) { return StripHeight(captionHeight) + 2; }

Rect PageAreaOf(const Rect& client, int captionHeight) {
  int s = StripHeight(captionHeight);
  int width = client.Width() - 5;
  int height = client.Height() - (s + 7);
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const int left = client.left + 2;
  const int top = s + 2;
  return {left, top, left + width, top + height};
}
