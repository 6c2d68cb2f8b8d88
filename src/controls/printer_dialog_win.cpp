#include "controls/printer_dialog_win.h"

#include <commdlg.h>

#include <cstdio>

#include "base/reporter.h"
#include "controls/prompt.h"

namespace {
using PrintDialogFunction = BOOL(WINAPI*)(PRINTDLGA*);

// The common dialogs are loaded at the first print rather than imported:
// loading them loads the spooler, which under Wine asks the print scheduler
// for its printers there and then, so a scheduler that does not answer would
// hold the program's start. The library stays loaded for the process.
PrintDialogFunction PrintDialog() {
  static const PrintDialogFunction function = [] {
    HMODULE module = LoadLibraryA("comdlg32.dll");
    FARPROC found = module ? GetProcAddress(module, "PrintDlgA") : nullptr;
    return reinterpret_cast<PrintDialogFunction>(reinterpret_cast<void (*)()>(found));
  }();
  return function;
}
}  // namespace

OwnedDC ChoosePrinter(HWND owner, GlobalMemory* mode, GlobalMemory* names) {
  const PrintDialogFunction printDialog = PrintDialog();
  if (!printDialog) {
    ReportPrintError();
    return OwnedDC();
  }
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
    chosen = printDialog(&dialog);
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
