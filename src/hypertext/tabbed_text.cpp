#include "hypertext/tabbed_text.h"

namespace {

// The first stop past at; beyond the stops, the next multiple of eight
// blanks (at least one dot, so that a font without width still moves on).
int NextStop(int at, const int* stops, int stopCount, int blank) {
  for (int i = 0; stops && i < stopCount; ++i)
    if (stops[i] > at) return stops[i];
  int step = 8 * blank;
  if (step < 1) step = 1;
  return (at / step + 1) * step;
}

}  // namespace

int DrawTabbedText(Surface& surface, SurfaceFont font, int x, int y, const char* text, int length,
                   const int* stops, int stopCount, Colour colour) {
  if (!text || length <= 0) return 0;
  const int blank = surface.MeasureText(font, " ", 1).cx;
  int at = 0;
  int start = 0;
  for (int i = 0; i <= length; ++i) {
    if (i < length && text[i] != '\t') continue;
    const int part = i - start;
    if (part > 0) {
      surface.DrawString(font, x + at, y, text + start, part, colour, 0, 0);
      at += surface.MeasureText(font, text + start, part).cx;
    }
    if (i < length) at = NextStop(at, stops, stopCount, blank);
    start = i + 1;
  }
  return at;
}
