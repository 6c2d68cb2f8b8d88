// Drawing the items of every owner-drawn list: the main window hands its
// WM_MEASUREITEM and WM_DRAWITEM here. Synonyms and genus-species names are
// drawn in their index's colour, and an item's marks (products that contain
// it, a picture) left of its text. The rules are list_item.h.
#pragma once

#include <windows.h>

// The 12 x 12 marks, owned by the main window ("IDB_LPXITEM",
// "IDB_PICTURE"); a mark without its bitmap is not drawn.
struct ListItemMarks {
  HBITMAP products = nullptr;
  HBITMAP picture = nullptr;
};

// Answers WM_MEASUREITEM (the height of "T" in the main window's font,
// width 140) and WM_DRAWITEM for a list box or combo box item; TRUE when
// answered. Any other message gets the default answer.
LRESULT ListItemMessage(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam, const ListItemMarks& marks);
