#include "win/draw_transparent_win.h"

#include "win/draw_transparent.h"
#include "win/gdi_handles_win.h"

namespace {
struct Scratch {
  GdiBitmap mask;
  GdiBitmap colour;
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

int MakeScratch(HDC dc) {
  Scratch& s = TheScratch();
  const int n = kTransparentScratchSize;
  if (!s.mask) s.mask.Reset(CreateBitmap(n, n, 1, 1, nullptr));
  if (!s.colour) s.colour.Reset(CreateCompatibleBitmap(dc, n, n));
  return s.mask && s.colour;
}
}  // namespace

void DrawTransparent(HDC dc, HBITMAP bitmap, int x, int y, int width, int height) {
  if (!dc || !bitmap) return;
  const int w = TransparentExtent(width);
  const int h = TransparentExtent(height);
  if (w == 0 || h == 0 || !MakeScratch(dc)) return;
  MemoryDC glyphDc(dc), colourDc(dc), maskDc(dc);
  if (!glyphDc || !colourDc || !maskDc) return;
  SelectedObject glyph(glyphDc.Get(), bitmap);
  SelectedObject colour(colourDc.Get(), TheScratch().colour.Get());
  SelectedObject mask(maskDc.Get(), TheScratch().mask.Get());
  if (!glyph.Ok() || !colour.Ok() || !mask.Ok()) return;

  const COLORREF cyan = RGB(kTransparentRed, kTransparentGreen, kTransparentBlue);
  BitBlt(colourDc.Get(), 0, 0, w, h, glyphDc.Get(), 0, 0, SRCCOPY);
  // Colour to monochrome: pixels of the background colour become 1, so the
  // mask is set exactly where the glyph is cyan.
  SetBkColor(colourDc.Get(), cyan);
  BitBlt(maskDc.Get(), 0, 0, w, h, colourDc.Get(), 0, 0, SRCCOPY);
  // Monochrome to colour takes 1 as the background and 0 as the text colour:
  // the glyph's cyan turns black, the rest is kept.
  SetBkColor(colourDc.Get(), RGB(0, 0, 0));
  SetTextColor(colourDc.Get(), RGB(255, 255, 255));
  BitBlt(colourDc.Get(), 0, 0, w, h, maskDc.Get(), 0, 0, SRCAND);
  // The target keeps its pixels under the cyan and is cleared elsewhere,
  // then the glyph's other pixels are laid in.
  const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  BitBlt(dc, x, y, w, h, maskDc.Get(), 0, 0, SRCAND);
  BitBlt(dc, x, y, w, h, colourDc.Get(), 0, 0, SRCPAINT);
  SetBkColor(dc, oldBk);
  SetTextColor(dc, oldText);
}
