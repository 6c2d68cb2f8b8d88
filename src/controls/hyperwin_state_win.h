// Shared by the hypertext window's own files: the window's extra words and
// its message handlers, one file per concern.
#pragma once

#include <windows.h>

#include "hypertext/hyper_document.h"
#include "controls/hyperwin_background.h"
#include "controls/hyperwin_hit.h"

// Extra words.
HyperDocument* DocumentOf(HWND window);
int StoredScroll(HWND window);
void SetStoredScroll(HWND window, int position);
BackgroundTexture OwnTexture(HWND window);
// Takes ownership of bitmap and palette; the window deletes them.
void SetOwnTexture(HWND window, HBITMAP bitmap, HPALETTE palette, int width, int height);
void DeleteOwnTexture(HWND window);
BackgroundTexture DefaultTexture();

// The point in document coordinates, with the line height of the last pass.
Point DocumentPointOf(HWND window, const HyperDocument& document, int clientX, int clientY);

// Painting, backgrounds and palettes (hyperwin_paint_win.cpp).
void HyperPaint(HWND window);
int HyperEraseBackground(HWND window, HDC dc);
void HyperPaletteChanged(HWND window);
void HyperSetBackground(HWND window, const char* name);

// Scrolling (hyperwin_scroll_win.cpp).
void HyperScroll(HWND window, WPARAM request);

// The mouse (hyperwin_mouse_win.cpp).
void HyperMouseMove(HWND window, int x, int y);
void HyperLeftButtonDown(HWND window, int x, int y);
void HyperTimerTick(HWND window);
// Closes the hover prompt, whichever window opened it.
void HyperCloseHoverPrompt();
// Forgets the hover state when this window ticked last (it is going).
void HyperForgetHover(HWND window);

// The context menu and its commands (hyperwin_menu_win.cpp).
void HyperContextMenu(HWND window, int x, int y);
void HyperMenuCommand(HWND window, unsigned id);

// Clipboard, print and mail (hyperwin_export_win.cpp).
void HyperCopy(HWND window);
void HyperPrint(HWND window, HDC printer, const RECT* picture);
void HyperMail(HWND window, const char* subject);
