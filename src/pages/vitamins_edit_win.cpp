#include "pages/vitamins_edit_win.h"

namespace {

// Every edit field of the class has the same procedure, so one saved
// procedure serves all the lists.
WNDPROC g_editProcedure = nullptr;

LRESULT CALLBACK ConfirmingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    HWND combo = GetParent(edit);
    HWND owner = combo ? GetParent(combo) : nullptr;
    if (owner)
      SendMessageA(owner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
    return 0;
  }
  // The character that follows would only make the field beep.
  if (message == WM_CHAR && wParam == '\r') return 0;
  return g_editProcedure ? CallWindowProcA(g_editProcedure, edit, message, wParam, lParam)
                         : DefWindowProcA(edit, message, wParam, lParam);
}

}  // namespace

int ConfirmOnEnter(HWND combo) {
  if (!combo) return 0;
  HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
  if (!edit) return 0;
  const LONG_PTR previous =
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ConfirmingEditProc));
  if (!previous) return 0;
  if (reinterpret_cast<WNDPROC>(previous) != &ConfirmingEditProc)
    g_editProcedure = reinterpret_cast<WNDPROC>(previous);
  return 1;
}
