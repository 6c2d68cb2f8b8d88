// A button glyph showing the icon of a registered program.
#pragma once

#include <windows.h>

#include "win/gdi_handles_win.h"

// The program's bitmap resource bitmapName (a 17 x 17 glyph) with the first
// icon of the command's program (AssociationProgramPath) drawn over it: the
// 15 x 15 square at its top-left corner filled with cyan, the buttons'
// transparent colour, then the icon's mask stretched over the whole glyph
// with AND and its colour image with XOR, so that the icon's transparent
// parts stay transparent on the button. Without an icon, the resource's
// picture unchanged; none when the resource is missing.
GdiBitmap IconButtonBitmap(const char* command, const char* bitmapName);
