// Alone in its archive member on purpose: the Windows program defines
// ScreenSize() itself, so the linker never pulls this definition into it.
#include "shell/screen_size.h"

void ScreenSize(int* width, int* height) {
  if (width) *width = kDefaultScreenWidth;
  if (height) *height = kDefaultScreenHeight;
}
