#include "controls/show_entry_win.h"

#include "hypertext/hyperfile.h"
#include "controls/hyperwin_win.h"
#include "hypertext/show_entry.h"

void ShowEntry(HWND window, const char* fileName, char* key) {
  // The extra words are only a hypertext window's to set.
  if (!HyperWindowDocument(window)) return;
  SetWindowLongA(window, kHyperExtraScroll, 0);
  SetScrollPos(window, SB_VERT, 0, TRUE);
  if (const char* text = EntryText(ViewReader(), fileName, key))
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}
