// Drawing one run of a line: heading prefixes switch the font after their
// colon, search terms are drawn on a highlight colour, underlines join
// across pieces.
#pragma once

#include "hypertext/layout_state.h"

// The earliest occurrence of any highlight term in text[from .. length),
// compared without case; at one position the term earlier in the list wins.
// Returns its offset and sets *termLength, or -1.
int FindHighlight(const HyperDocument& document, const char* text, int length, int from,
                  int* termLength);
// The same, for occurrences that start before offset before.
int FindHighlightStarting(const HyperDocument& document, const char* text, int length, int from,
                          int before, int* termLength);

// Draws (or with draw clear, only measures) length characters at (x, y) and
// returns their width. A colon followed by a blank below offset 34 ends a
// heading prefix: the text after it is drawn in body and the normal colour.
// Measuring switches the font and colour exactly as drawing does, so a pass
// that only measures stays in the state of one that draws.
int DrawRun(LayoutState& state, int x, int y, const char* text, int length, SurfaceFont body,
            int draw, int underline);

// Where the heading prefix of a run ends: the offset of its first colon
// followed by a blank, below both length and 34; -1 when there is none.
int RunPrefixColon(const char* text, int length);

// DrawRun with the prefix's colon already found (RunPrefixColon).
int DrawRunWithPrefix(LayoutState& state, int x, int y, const char* text, int length, int colon,
                      SurfaceFont body, int draw, int underline);

// Draws one piece in the font, colour and background in use and returns its
// width; with underline on, rules it at y + line height in the pen in use.
int DrawSegment(LayoutState& state, int x, int y, const char* text, int length, int underline);
