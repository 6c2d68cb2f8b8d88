// The pages' lists as the user handles them: the rich and the plain
// behaviour on a list window (the inner "ComboLBox" of a combo box), with
// the right-click menu, its commands and, for rich lists, the hover
// definitions and help prompts. The rules are list_behaviour.h.
#pragma once

#include <windows.h>

#include <string>

#include "controls/list_behaviour.h"

// Installs the behaviour on window, or with isCombo on the combo box's
// inner list. Each list keeps the procedure it had. Returns 1 when
// installed; a null window is reported ("SubclassList(): hWnd == NULL",
// caption "Error") and nothing is installed.
int SubclassList(HWND window, ListBehaviour behaviour, int isCombo);

// The inner list of a combo box, none for a window without one.
HWND InnerList(HWND combo);

// A list window's item text, whatever its length; "" for no such item.
std::string ListItemText(HWND list, int item);

// Every item of a list window followed by CR LF.
std::string ListText(HWND list);

// "Copy list to clipboard": the list's text (ListText) as plain text
// replacing the clipboard's contents.
void CopyListToClipboard(HWND list);

// "View in %s": the list's text (ListText) in a new temporary file, opened
// with the program registered for ".txt" (kTextExtension).
void ViewListText(HWND list);
