// Text with tab characters drawn on a surface as a tabbed text-out does:
// each part between tabs starts at the next tab stop past where the text so
// far ends.
#pragma once

#include "hypertext/surface.h"

// Draws length characters of text in font with the left of the text at
// origin x and its top at y. Stops are distances from x in ascending order;
// past the last stop (or with none) a tab goes to the next multiple of
// eight blank widths. Returns the distance from x to the end of the text.
int DrawTabbedText(Surface& surface, SurfaceFont font, int x, int y, const char* text, int length,
                   const int* stops, int stopCount, Colour colour);
