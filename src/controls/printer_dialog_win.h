// The print dialog every print command opens, the start of a one-page job,
// and the report of a printing step that failed.
#pragma once

#include <windows.h>

#include "win/gdi_handles_win.h"
#include "win/handles_win.h"

// Asks the user for a printer (a device context, without page-number and
// selection choices), owned by owner, with hover prompts held back while
// the dialog is open. None when the user cancels or the dialog fails. mode
// and names, when given, hold the dialog's device settings from one call
// to the next.
OwnedDC ChoosePrinter(HWND owner, GlobalMemory* mode = nullptr, GlobalMemory* names = nullptr);

// "Error %i" with the system's last error code, caption "Print Error".
void ReportPrintError();

// Starts a job named "Fernwise" and its first page on the printer; a step
// that fails is reported, the job abandoned and 0 returned.
int StartPrintJob(HDC printer);
