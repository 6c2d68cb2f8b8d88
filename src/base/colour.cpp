#include "base/colour.h"

namespace {

double Part(double m1, double m2, double h) {
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  if (6 * h < 1) return m1 + (m2 - m1) * h * 6;
  if (2 * h < 1) return m2;
  if (3 * h < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
  return m1;
}

// Truncates toward zero; out-of-range and NaN values would be undefined as
// a conversion, so they are held inside the byte.
std::uint8_t ToByte(double unit) {
  double v = unit * 255;
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint8_t>(v);
}

}  // namespace

HlsColour RgbToHls(RgbColour colour) {
  const double r = colour.red / 255.0;
  const double g = colour.green / 255.0;
  const double b = colour.blue / 255.0;
  double max = r, min = r;
  if (g > max) max = g;
  if (b > max) max = b;
  if (g < min) min = g;
  if (b < min) min = b;

  HlsColour out;
  out.lightness = (max + min) / 2;
  if (max == min) return out;  // a grey: no hue, no saturation

  const double delta = max - min;
  out.saturation = out.lightness < 0.5 ? delta / (max + min) : delta / (2 - max - min);
  double hue;
  if (r == max)
    hue = (g - b) / delta;
  else if (g == max)
    hue = 2 + (b - r) / delta;
  else
    hue = 4 + (r - g) / delta;
  hue /= 6;
  if (hue < 0) hue += 1;
  out.hue = hue;
  return out;
}

RgbColour HlsToRgb(HlsColour hls) {
  const double l = hls.lightness;
  const double s = hls.saturation;
  if (s == 0) return {ToByte(l), ToByte(l), ToByte(l)};
  const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  return {ToByte(Part(m1, m2, hls.hue + 1.0 / 3.0)), ToByte(Part(m1, m2, hls.hue)),
          ToByte(Part(m1, m2, hls.hue - 1.0 / 3.0))};
}

RgbColour LightShade(RgbColour colour) {
  HlsColour hls = RgbToHls(colour);
  hls.lightness = 0.9;
  return HlsToRgb(hls);
}

RgbColour DarkShade(RgbColour colour) {
  HlsColour hls = RgbToHls(colour);
  hls.lightness = 0.1;
  return HlsToRgb(hls);
}
