#include "controls/list_print_win.h"

#include <string>
#include <vector>

#include "base/messages.h"
#include "base/settings.h"
#include "base/wait_cursor.h"
#include "controls/list_behaviour_win.h"
#include "controls/printer_dialog_win.h"
#include "controls/prompt.h"
#include "hypertext/gdi_surface_win.h"

namespace {

struct CaptionedRows {
  std::string caption;
  ListRows* rows;
};

int PrintCaptionedRows(Surface& surface, void* context) {
  CaptionedRows& job = *static_cast<CaptionedRows*>(context);
  return PrintList(surface, TheSettings().Font, job.caption.c_str(), *job.rows);
}

// The active page's list caption, copied before the dialog can change pages.
std::string ListCaption(HWND mainWindow) {
  if (!mainWindow) return std::string();
  const char* caption = reinterpret_cast<const char*>(SendMessageA(mainWindow, PM_GETCAPTION, 0, 0));
  return caption ? std::string(caption) : std::string();
}

void PrintCaptioned(HWND owner, HWND mainWindow, ListRows& rows) {
  CaptionedRows job{ListCaption(mainWindow), &rows};
  PrintRowsOnChosenPrinter(owner, PrintCaptionedRows, &job);
}

}  // namespace

int ListWindowRows::Count() {
  const LRESULT count = SendMessageA(list_, LB_GETCOUNT, 0, 0);
  return count > 0 ? static_cast<int>(count) : 0;
}

int ListWindowRows::Text(int i, char* out, int size) {
  const std::string text = ListItemText(list_, i);
  return CopyRowText(text.data(), text.size(), out, size);
}

void PrintRowsOnChosenPrinter(HWND owner, int (*printRows)(Surface& surface, void* context), void* context) {
  WaitCursor wait;
  OwnedDC printer = ChoosePrinter(owner);
  if (!printer) return;
  PromptsHeldBack whilePrinting;
  GdiSurface surface(printer.Get(), nullptr);
  if (!printRows(surface, context)) ReportPrintError();
}

void PrintList(HWND list, HWND mainWindow) {
  ListWindowRows rows(list);
  PrintCaptioned(list, mainWindow, rows);
}

void PrintEditorLines(HWND editor, HWND mainWindow) {
  const int length = GetWindowTextLengthA(editor);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  GetWindowTextA(editor, text.data(), static_cast<int>(text.size()));
  TextLineRows rows(text.data());
  PrintCaptioned(editor, mainWindow, rows);
}
