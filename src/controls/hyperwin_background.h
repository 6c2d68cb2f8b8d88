// The hypertext window's background: which texture it tiles, where the
// tiles go so that the texture moves with the text, and how often a change
// of the system palette repaints the window.
#pragma once

// A texture as the window knows it: a device bitmap (opaque here), its
// palette (none for a texture without a colour table) and its size.
struct BackgroundTexture {
  const void* bitmap = nullptr;
  const void* palette = nullptr;
  int width = 0;
  int height = 0;
};

// A texture can be tiled when it has a bitmap and a size. A texture without
// a colour table has no palette and is drawn all the same.
int CanTile(const BackgroundTexture& texture);

// The window's own texture when useOwn (the UseHerbBitmap option) is on and
// it has one, otherwise the default texture.
const BackgroundTexture& ChooseBackground(int useOwn, const BackgroundTexture& own,
                                          const BackgroundTexture& fallback);

// The tiles, with the window origin at (0, originY) (the scroll position in
// pixels): columns x = 0, w, 2w ... while x < right; rows from
// (originY / h) x h in steps of h while y < bottom + originY.
struct TileGrid {
  int firstY = 0;
  int columns = 0;
  int rows = 0;
  int width = 0;
  int height = 0;
  int X(int column) const { return column * width; }
  int Y(int row) const { return firstY + row * height; }
};

// No tiles (0 columns, 0 rows) for a texture without a size or an empty area.
TileGrid MakeTileGrid(int clientRight, int clientBottom, int originY, int width, int height);

// The palette-change counter shared by all hypertext windows: each change
// that moved colours counts; the third repaints the window and starts the
// count over, the others update the colours in place.
enum class PaletteResponse { kUpdateColours, kRepaint };
PaletteResponse CountPaletteChange(int* counter);
