// The settings calls that need a window: the frame's rectangle for
// SaveSettings and the main window's client size for pane positions.
#pragma once

#include <windows.h>

// SaveSettings with the frame window's screen rectangle; without it when the
// rectangle cannot be had.
void SaveSettingsWithFrame(HWND frame);

// ReadPosition and WritePosition at the main window's current client size.
void ReadWindowPosition(HWND mainWindow, int& x, int& y, const char* name);
void WriteWindowPosition(HWND mainWindow, int x, int y, const char* name);
