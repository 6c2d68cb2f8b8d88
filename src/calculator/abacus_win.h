// The abacus on a window: painting its shapes with GDI and repainting the
// column a click changed. Only for *_win.cpp files.
#pragma once

#include <windows.h>

#include "calculator/abacus.h"

// Paints the abacus on dc: frame and decks with the page brush, rods and
// beads with brushes of their own colours, all outlined with the device
// context's current pen. The page brush is selected back afterwards and the
// two brushes are deleted.
void PaintAbacus(HDC dc, const Abacus& abacus, HBRUSH pageBrush);

// A click at (x, y) in the window's client coordinates (WM_LBUTTONUP); with
// repaint set, the changed column is invalidated with erasing. Returns 1
// when a bead was hit.
int ClickAbacus(HWND window, Abacus& abacus, int x, int y, int repaint);
