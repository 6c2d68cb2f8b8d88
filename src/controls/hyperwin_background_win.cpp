// The hypertext window's background: the tiled texture that moves with the
// text, its palette, and the window's own texture.
#include <windows.h>

#include "controls/hyperwin_state_win.h"
#include "hypertext/media_names.h"
#include "win/dib_win.h"
#include "win/gdi_handles_win.h"
#include "base/settings.h"

namespace {

// Shared by every hypertext window.
int g_paletteChanges = 0;

const BackgroundTexture& ChosenTexture(HWND window, BackgroundTexture* own,
                                       BackgroundTexture* fallback) {
  *own = OwnTexture(window);
  *fallback = DefaultTexture();
  return ChooseBackground(TheSettings().UseHerbBitmap, *own, *fallback);
}

}  // namespace

int HyperEraseBackground(HWND window, HDC dc) {
  BackgroundTexture own, fallback;
  const BackgroundTexture& texture = ChosenTexture(window, &own, &fallback);
  if (!dc || !CanTile(texture)) return 0;
  HyperDocument* document = DocumentOf(window);
  RECT client;
  if (!GetClientRect(window, &client)) return 0;
  MemoryDC memory(dc);
  if (!memory) return 0;
  HPALETTE palette = static_cast<HPALETTE>(const_cast<void*>(texture.palette));
  SelectedPalette windowPalette(dc, palette, FALSE);
  SelectedPalette memoryPalette(memory.Get(), palette, FALSE);
  if (palette) RealizePalette(dc);
  SelectedObject bitmap(memory.Get(), static_cast<HBITMAP>(const_cast<void*>(texture.bitmap)));
  if (!bitmap.Ok()) return 0;

  // The texture moves with the text: tiles are placed in document
  // coordinates below the window origin.
  const int lineHeight = document ? document->lineHeight : 0;
  const int originY = GetScrollPos(window, SB_VERT) * lineHeight;
  POINT previousOrigin{};
  SetWindowOrgEx(dc, 0, originY, &previousOrigin);
  TileGrid grid = MakeTileGrid(client.right, client.bottom, originY, texture.width, texture.height);
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      BitBlt(dc, grid.X(column), grid.Y(row), grid.width, grid.height, memory.Get(), 0, 0, SRCCOPY);
  SetWindowOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
  return 1;
}

void HyperPaletteChanged(HWND window) {
  BackgroundTexture own, fallback;
  const BackgroundTexture& texture = ChosenTexture(window, &own, &fallback);
  HPALETTE palette = static_cast<HPALETTE>(const_cast<void*>(texture.palette));
  if (!palette) return;
  WindowDC dc(window);
  if (!dc) return;
  SelectedPalette selected(dc.Get(), palette, FALSE);
  UINT changed = RealizePalette(dc.Get());
  if (changed == 0 || changed == GDI_ERROR) return;
  if (CountPaletteChange(&g_paletteChanges) == PaletteResponse::kRepaint)
    InvalidateRect(window, nullptr, TRUE);
  else
    UpdateColors(dc.Get());
}

void HyperSetBackground(HWND window, const char* name) {
  DeleteOwnTexture(window);
  // The size goes into two 16-bit halves.
  const char* path = PicturePath(name, TheSettings().backgroundFolder);
  TextureImage image;
  if (path && LoadTextureFile(path, &image) && image.width <= 0xFFFF && image.height <= 0xFFFF)
    SetOwnTexture(window, image.bitmap.Release(), image.palette.Release(), image.width, image.height);
  InvalidateRect(window, nullptr, TRUE);
}
