#include "controls/printer_dialog_win.h"

#include <commdlg.h>

#include <cstdio>

#include "base/reporter.h"
#include "controls/prompt.h"

OwnedDC ChoosePrinter(HWND owner, GlobalMemory* mode, GlobalMemory* names) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // The dialog takes the blocks and may free them and hand back others.
  if (mode) dialog.hDevMode = mode->Release();
  if (names) dialog.hDevNames = names->Release();
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  BOOL chosen = FALSE;
  {
    PromptsHeldBack whileOpen;
    chosen = PrintDlgA(&dialog);
  }
  GlobalMemory newMode(dialog.hDevMode);
  GlobalMemory newNames(dialog.hDevNames);
  if (mode) mode->Reset(newMode.Release());
  if (names) names->Reset(newNames.Release());
  OwnedDC printer(dialog.hDC);
  if (!chosen) return OwnedDC();
  return printer;
}

void ReportPrintError() {
  char text[40];
  std::snprintf(text, sizeof text, "Error %i", static_cast<int>(GetLastError()));
  ReportError(text, "Print Error");
}

int StartPrintJob(HDC printer) {
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = "Fernwise";
  if (!printer || StartDocA(printer, &document) <= 0) {
    ReportPrintError();
    return 0;
  }
  if (StartPage(printer) <= 0) {
    ReportPrintError();
    AbortDoc(printer);
    return 0;
  }
  return 1;
}
