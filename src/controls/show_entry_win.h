// Putting one entry of a hypertext file into a hypertext window: the pages'
// way of showing what the user picked.
#pragma once

#include <windows.h>

// Scrolls the window back to its top, lower-cases key in place (the
// caller's text changes), loads fileName into the view reader if another
// file is loaded and sets the key's record, or the "Data Not Available"
// text, as the window's text.
void ShowEntry(HWND window, const char* fileName, char* key);
