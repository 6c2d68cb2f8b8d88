#include "win/icon_glyph_win.h"

#include <string>

#include "base/association.h"
#include "win/handles_win.h"

namespace {

constexpr int kCyanSquare = 15;

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace

GdiBitmap IconButtonBitmap(const char* command, const char* bitmapName) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  GdiBitmap glyph(LoadBitmapA(instance, bitmapName));
  if (!glyph) return glyph;
  const std::string path = AssociationProgramPath(command);
  if (path.empty()) return glyph;
  OwnedIcon icon(ExtractIconA(instance, path.c_str(), 0));
  ICONINFO parts{};
  if (!icon || !GetIconInfo(icon.Get(), &parts)) return glyph;
  GdiBitmap mask(parts.hbmMask);
  GdiBitmap colour(parts.hbmColor);
  const SIZE size = BitmapSize(glyph.Get());
  SIZE iconSize = BitmapSize(mask.Get());
  // A monochrome icon has no colour image: its mask holds the AND half
  // above the XOR half.
  if (!colour) iconSize.cy /= 2;
  if (size.cx <= 0 || size.cy <= 0 || iconSize.cx <= 0 || iconSize.cy <= 0) return glyph;

  WindowDC screen(nullptr);
  MemoryDC target(screen.Get());
  MemoryDC source(screen.Get());
  GdiBrush cyan(CreateSolidBrush(RGB(0, 255, 255)));
  if (!screen || !target || !source || !cyan) return glyph;
  {
    SelectedObject intoTarget(target.Get(), glyph.Get());
    if (!intoTarget.Ok()) return glyph;
    RECT square{0, 0, kCyanSquare, kCyanSquare};
    FillRect(target.Get(), &square, cyan.Get());
    SetStretchBltMode(target.Get(), COLORONCOLOR);
    {
      SelectedObject fromMask(source.Get(), mask.Get());
      StretchBlt(target.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, iconSize.cx, iconSize.cy, SRCAND);
      if (!colour)
        StretchBlt(target.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, iconSize.cy, iconSize.cx, iconSize.cy,
                   SRCINVERT);
    }
    if (colour) {
      SelectedObject fromColour(source.Get(), colour.Get());
      StretchBlt(target.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, iconSize.cx, iconSize.cy, SRCINVERT);
    }
  }
  return glyph;
}
