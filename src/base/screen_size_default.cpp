#include "base/screen_size.h"

void ScreenSize(int* width, int* height) {
  if (width) *width = kDefaultScreenWidth;
  if (height) *height = kDefaultScreenHeight;
}
