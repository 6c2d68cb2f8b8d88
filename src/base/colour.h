// Colour arithmetic for the page and shell frame shades: the hexcone
// hue-lightness-saturation model with every component in 0 ... 1.
#pragma once

#include <cstdint>

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

struct HlsColour {
  double hue = 0;
  double lightness = 0;
  double saturation = 0;
};

HlsColour RgbToHls(RgbColour colour);
// Components are truncated toward zero to bytes; values outside 0 ... 1
// (hostile input) are held at the nearest end.
RgbColour HlsToRgb(HlsColour hls);
// The colour's hue and saturation at lightness 0.9 and 0.1.
RgbColour LightShade(RgbColour colour);
RgbColour DarkShade(RgbColour colour);

// The Win32 COLORREF layout (0x00bbggrr), for code that hands colours to GDI.
inline std::uint32_t ToColorRef(RgbColour c) {
  return std::uint32_t{c.red} | (std::uint32_t{c.green} << 8) | (std::uint32_t{c.blue} << 16);
}
inline RgbColour FromColorRef(std::uint32_t ref) {
  return {static_cast<std::uint8_t>(ref & 0xFF), static_cast<std::uint8_t>((ref >> 8) & 0xFF),
          static_cast<std::uint8_t>((ref >> 16) & 0xFF)};
}
