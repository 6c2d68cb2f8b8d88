// The splash: the picture "IDB_SPLASH" in a captionless popup centred on the
// screen, up from the creation of the frame until the pages and the button
// bar are built, and at least until the seconds clock has moved on by three.
#pragma once

#include <windows.h>

LRESULT CALLBACK SplashWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows and paints the splash and notes the time. Without the picture
// resource no window is made and EndSplash has nothing to wait for.
void ShowSplash(HINSTANCE instance);
// Waits until the clock reads the splash time plus three seconds, then
// destroys the splash.
void EndSplash();
// Destroys the splash at once (the program ends during start-up).
void DestroySplash();
