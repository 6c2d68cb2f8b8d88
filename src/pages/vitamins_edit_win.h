// Enter in the edit field of a text page's list confirms the typed name as
// a click on an item does. A simple combo box does not report Enter typed in
// its edit field, so the field passes it on as the list's confirmed
// selection (CBN_SELENDOK to the combo box's parent).
#pragma once

#include <windows.h>

// Installs the Enter handling on the combo box's edit field. Returns 1 when
// installed; a combo box without an edit field is left as it is.
int ConfirmOnEnter(HWND combo);
