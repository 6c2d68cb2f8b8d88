// Line scrolling of the hypertext window: what one scroll-bar request does
// to the position (in lines) and how much of the window must be drawn again.
#pragma once

enum class ScrollRequest {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kThumbPosition,
  kThumbTrack,
  kTop,
  kBottom,
  kEndScroll,
};

// The scroll bar as the last build pass set it.
struct ScrollBarState {
  int position = 0;  // p, the position the window last set
  int max = 0;
  int page = 0;
};

enum class ScrollRedraw {
  kNothing,
  kLineDown,  // the text moved down one line: draw the strip at the top
  kLineUp,    // the text moved up one line: draw the strip at the bottom
  kAll,
};

struct ScrollStepResult {
  int position = 0;  // the new p; equal to the old one when nothing moves
  ScrollRedraw redraw = ScrollRedraw::kNothing;
};

// The last position: max + 1 - page. A bar without scrolling (range 0 ... 0,
// page 0) gives 1, which the clamping below brings back to 0.
int LastScrollPosition(const ScrollBarState& bar);

// One request. thumb is the thumb position the request carries (signed 16
// bits). Every result lies within 0 ... the last position.
ScrollStepResult ScrollStep(const ScrollBarState& bar, ScrollRequest request, int thumb);
