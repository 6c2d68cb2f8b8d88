// Geometry of a page's button row: its size from the system caption height
// and its button count, its place centred on a point, its buttons side by
// side without gaps, and where a glyph sits on a button.
#pragma once

#include "controls/button_bar_layout.h"
#include "controls/picture_button.h"

// h = u x 5 / 2 for the caption height u.
int ButtonRowHeight(int captionHeight);
// trunc(h x 1.2 x count).
int ButtonRowWidth(int height, int count);
// One button's width in a row of the given client height: trunc(h x 1.2).
int RowButtonWidth(int clientHeight);

// The row window's rectangle, centred on (centreX, centreY), for count
// buttons and the caption height.
Rect ButtonRowRect(int centreX, int centreY, int count, int captionHeight);

// Button i spans x from i x w to (i + 1) x w and the full height.
void LayOutRowButtons(PictureButtonTable* table, int clientHeight);

// Where a row button's glyph goes: the glyph (its own size) centred, one
// pixel right and down while pressed.
Point RowGlyphOrigin(const PictureButton& button, int pressed);
