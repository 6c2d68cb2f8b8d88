// Geometry of the button bar: its place along one edge of the main window,
// its square buttons, where a glyph sits on a button, and where the help
// hint is written.
#pragma once

#include "base/geometry.h"

#include "controls/picture_button.h"

inline constexpr int kButtonBarThickness = 37;
inline constexpr int kBarGlyphSize = 17;

// The edge the bar runs along; the program uses the bottom.
enum class BarSide { kLeft = 1, kRight = 2, kTop = 3, kBottom = 4 };

// The bar's rectangle in the parent's client area of the given size. A
// side out of range is taken as the bottom.
Rect ButtonBarRect(int side, int clientWidth, int clientHeight);

// Squares 4 pixels in from the bar's top and bottom, 4 pixels apart from
// x = 4 on, in the table's order.
void LayOutBarButtons(PictureButtonTable* table, int barHeight);

// Where the 17 x 17 glyph goes on a bar button: centred, one pixel right
// and down while pressed.
Point BarGlyphOrigin(const PictureButton& button, int pressed);

// The start of the bar's help hint, right-aligned 10 pixels in from the
// client area's right edge and centred vertically.
Point BarHintOrigin(int clientWidth, int clientHeight, int textWidth, int textHeight);
