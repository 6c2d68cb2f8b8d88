// The animated selection effect of the pages and the hypertext window.
#pragma once

#include <windows.h>

// From the screen point (x, y) toward rect, given in the client coordinates
// of window (in screen coordinates when window is none). Only while the
// AnimatedSelection option is on; otherwise nothing happens.
void ZoomToRect(int x, int y, HWND window, const RECT& rect);
