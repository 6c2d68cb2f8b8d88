// The window classes the entry routine registers: the main window "FernII",
// the hypertext window "HyperWin" and the splash "Splash". The frame, the
// button bar and the prompts register their own.
#pragma once

#include <windows.h>

// Returns 1 when all three classes are registered.
int RegisterShellClasses(HINSTANCE instance);
