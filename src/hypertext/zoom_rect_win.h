// The animated selection effect of the pages and the hypertext window.
#pragma once

#include <windows.h>

// From the screen point (x, y) toward rect, given in the main window's
// client coordinates (in screen coordinates when there is no main window).
// Only while the AnimatedSelection option is on; otherwise nothing happens.
void ZoomToRect(int x, int y, const RECT& rect);
