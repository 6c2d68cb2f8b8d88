#include "app/tab_frame_layout.h"

int StripHeight(int captionHeight) { return captionHeight * 3 / 2; }

int StripBottom(int captionHeight) { return StripHeight(captionHeight) + 2; }

PageArea PageAreaOf(const FrameClient& client, int captionHeight) {
  int s = StripHeight(captionHeight);
  PageArea area;
  area.x = client.left + 2;
  area.y = s + 2;
  area.width = (client.right - client.left) - 5;
  area.height = (client.bottom - client.top) - (s + 7);
  if (area.width < 0) area.width = 0;
  if (area.height < 0) area.height = 0;
  return area;
}
