// The annotation editor: the one multi-line edit window in which the user
// writes the note on the entry a list page shows. Its behaviour, in front
// of the edit control's own: the help prompt over it, a menu to copy its
// text and open the help, and the page's timer ticks kept from the edit
// control (which would take them for its own timer and move the selection).
// The pages show and save its text (LISTPAGE).
#pragma once

#include <windows.h>

// Installs the behaviour on the editor. Returns 1 when installed; without a
// window the message "SubclassUserEdit(): hWnd == NULL" (caption "Error") is
// shown and the editor works without its menu and prompt.
int SubclassUserEdit(HWND editor);
