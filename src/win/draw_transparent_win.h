// Draws a glyph bitmap leaving its pure cyan pixels unpainted, so that the
// button's own colour shows around the shape.
#pragma once

#include <windows.h>

// Draws the bitmap's top-left width x height pixels (each held to 0 ... 80)
// at (x, y). Two 80 x 80 scratch bitmaps, a monochrome mask and a colour
// bitmap compatible with the first target, are made on first use and kept
// for the program's life. Draws nothing without a context or a bitmap.
void DrawTransparent(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);
