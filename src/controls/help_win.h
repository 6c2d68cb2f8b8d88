// The program's help file "fernwise.hlp" in the help viewer.
#pragma once

#include <windows.h>

// Opens the help file for owner at the topic of keyword, or at its contents
// when keyword is none. The file lies in the program folder; with the debug
// switch it is looked up by its bare name from the working folder. A missing
// file is the viewer's to report.
void ShowHelp(HWND owner, const char* keyword);

// The one-item menu "&Help" at the cursor, tracked for window with hover
// prompts held back; choosing it opens the help at keyword for owner.
void HelpMenu(HWND window, HWND owner, const char* keyword);
