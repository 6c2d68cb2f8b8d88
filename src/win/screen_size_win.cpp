#include <windows.h>

#include "base/screen_size.h"

// Works before the entry routine too: the settings record is built while the
// program loads.
void ScreenSize(int* width, int* height) {
  if (width) *width = GetSystemMetrics(SM_CXSCREEN);
  if (height) *height = GetSystemMetrics(SM_CYSCREEN);
}
