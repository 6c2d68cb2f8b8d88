// Where the tab strip ends and the page area lies inside the frame's client
// rectangle. Kept apart from the window code so that it can be tested.
#pragma once

#include "base/geometry.h"


// Height of the tab strip for the system caption height: one and a half
// captions (integer).
int StripHeight(int captionHeight);

// The page area for the frame's client rectangle: inset two pixels below
// the strip and on the left, three on the right and five at the bottom,
// which leaves room for the frame's bevelled border. A client rectangle too
// small for the insets (a minimised frame) gives a width or height of 0,
// never a negative one.
Rect PageAreaOf(const Rect& client, int captionHeight);

// Bottom of the strip rectangle, the area of the tab strip's help prompt.
int StripBottom(int captionHeight);
