// "Print list" on a list window and "Print user annotation" on the
// annotation editor: the user chooses a printer and the list printer
// (hypertext/list_print.h) prints the rows, headed by the active page's
// list caption, which mainWindow gives.
#pragma once

#include <windows.h>

#include "hypertext/list_print.h"

// The items of a list box or of a combo box's inner list.
void PrintList(HWND list, HWND mainWindow);

// The lines of an edit control's text, one line per row.
void PrintEditorLines(HWND editor, HWND mainWindow);

// The wait cursor, the print dialog owned by owner, prompts held back while
// printing, and printer errors reported. printRows prints on the surface
// over the chosen printer and returns 0 when its job did not start; the
// printer's context is deleted at the end.
void PrintRowsOnChosenPrinter(HWND owner, int (*printRows)(Surface& surface, void* context), void* context);

// The rows of a list window.
class ListWindowRows : public ListRows {
 public:
  explicit ListWindowRows(HWND list) : list_(list) {}
  int Count() override;
  int Text(int i, char* out, int size) override;

 private:
  HWND list_;
};
