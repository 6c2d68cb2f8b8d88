// The hypertext window, class "HyperWin": shows one entry laid out by
// LayoutText in a list page's hypertext pane, scrolls it by whole lines over
// a tiled background, pops up definitions of hyperwords, hands clicked
// hyperwords to its page and offers a context menu.
//
// A page creates it as a child of the main window (CreateHyperWindow or
// CreateWindowExA with the class name) and feeds it with WM_SETTEXT or
// ShowEntry (show_entry_win.h), HW_SETBACKGROUND and the highlight requests.
// The window sends its page requests (PM_GOTONAME, PM_GETLISTRECT and the
// menu's questions) to its parent, the main window.
#pragma once

#include <windows.h>

#include "hypertext/hyper_document.h"

inline constexpr const char* kHyperWinClass = "HyperWin";

// The 24 extra bytes, as 32-bit words.
inline constexpr int kHyperWinExtraBytes = 24;
inline constexpr int kHyperExtraDocument = 0;  // number of the window's HyperDocument
inline constexpr int kHyperExtraBitmap = 4;    // its own background bitmap, or none
inline constexpr int kHyperExtraPalette = 8;   // that bitmap's palette, or none
inline constexpr int kHyperExtraSize = 12;     // width in the low 16 bits, height in the high
inline constexpr int kHyperExtraScroll = 16;   // scroll position as the window last set it

LRESULT CALLBACK HyperWinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A "HyperWin" child of parent with the control id, hidden unless style
// holds WS_VISIBLE. The class must be registered (the entry routine does).
HWND CreateHyperWindow(HWND parent, int id, DWORD style = WS_CHILD);

// The window's document (the full-text search fills its highlight slots
// directly); none for a window of another class or one being destroyed.
HyperDocument* HyperWindowDocument(HWND window);
