// The tab strip's background: on displays of many colours a horizontal
// gradient from the shell's light shade at the left to its dark shade at
// the right, drawn in vertical stripes 4 pixels wide; on a palette display
// a plain fill in the shell colour.
#pragma once

#include "base/colour.h"

inline constexpr int kGradientStripeWidth = 4;

// 1 when the display's colour count (GetDeviceCaps NUMCOLORS) allows the
// gradient: more than 499 colours, or no limit reported (-1 on displays
// deeper than 8 bits).
int UseFrameGradient(int deviceColours);

// Walks the stripes of a client area width pixels wide. Each component
// starts at the light shade and changes per stripe by (dark - light) /
// (width / 4), kept as a real number; a stripe's colour is its running
// components truncated toward zero.
class FrameGradient {
 public:
  FrameGradient(RgbColour light, RgbColour dark, int width);

  // Stripes from x = 0 to the right edge; none for a width of 0 or less.
  int StripeCount() const { return count_; }
  // The stripe at index: its left edge and width (the last may be cut by
  // the right edge) and colour. Call in order from 0: the colour is the
  // running sum, so that it matches drawing one stripe after another.
  struct Stripe {
    int left = 0;
    int width = 0;
    RgbColour colour;
  };
  Stripe Next();

 private:
  int width_ = 0;
  int count_ = 0;
  int index_ = 0;
  double running_[3] = {};
  double step_[3] = {};
};
