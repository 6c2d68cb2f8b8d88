// The help prompt of a fixed page region on the screen: a page calls it on
// every timer tick and mouse-button message of its window, with the
// region's text. The count of each text is kept apart; one prompt is open
// at a time.
#pragma once

#include <windows.h>

// message: WM_TIMER counts a tick; WM_LBUTTONDOWN, WM_LBUTTONUP and
// WM_RBUTTONDOWN start the count again. region is in window's client
// coordinates; promptsOn and delay are the page's option and delay in ticks.
void RegionPrompt(HWND window, const char* text, const RECT& region, UINT message, int promptsOn,
                  int delay);
