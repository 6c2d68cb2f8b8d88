// The shell colour and its light and dark shades: the tab strip, the frame
// round the page area and the button bar are drawn in them.
#pragma once

#include <windows.h>

// Takes the system button colours, or the program key's "Color" value when
// one is stored, and makes the shell brush and pens. Returns 1 when the
// drawing objects were made.
int SetUpShellColours();
