// The main window's commands that the hypertext window asks for. Kept apart
// because the shell's request header and the page request header name some
// requests alike.
#pragma once

#include <windows.h>

// The main window copies through the active page, which passes the copy
// message back to the hypertext window.
void AskMainWindowToCopy(HWND mainWindow);
// Makes the dictionary page the active page.
void ShowDictionaryPage(HWND mainWindow);
// Hands a mail text and its subject to the mail operation; 0 while the
// program has none.
int SendMailText(HWND owner, const char* subject, const char* body);
