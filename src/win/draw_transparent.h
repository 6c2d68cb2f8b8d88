// The transparent colour of the button glyphs and the bounds of one
// transparent copy. Pixels of pure cyan are left unpainted; DrawTransparent
// (draw_transparent_win.h) works through two scratch bitmaps of this size.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kTransparentRed = 0;
inline constexpr std::uint8_t kTransparentGreen = 255;
inline constexpr std::uint8_t kTransparentBlue = 255;
inline constexpr int kTransparentScratchSize = 80;

// Exactly cyan: a near-cyan pixel is painted like any other.
inline int IsTransparentColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red == kTransparentRed && green == kTransparentGreen && blue == kTransparentBlue;
}

// A requested width or height held to 0 ... 80: the part of a glyph that
// one copy can draw.
inline int TransparentExtent(int size) {
  if (size < 0) return 0;
  return size > kTransparentScratchSize ? kTransparentScratchSize : size;
}
