#include "controls/hyperwin_background.h"

int CanTile(const BackgroundTexture& texture) {
  return texture.bitmap && texture.width > 0 && texture.height > 0;
}

const BackgroundTexture& ChooseBackground(int useOwn, const BackgroundTexture& own,
                                          const BackgroundTexture& fallback) {
  return useOwn && own.bitmap ? own : fallback;
}

TileGrid MakeTileGrid(int clientRight, int clientBottom, int originY, int width, int height) {
  TileGrid g;
  if (width <= 0 || height <= 0 || clientRight <= 0 || clientBottom <= 0 || originY < 0) return g;
  g.width = width;
  g.height = height;
  g.firstY = (originY / height) * height;
  g.columns = (clientRight + width - 1) / width;
  long long end = static_cast<long long>(clientBottom) + originY;
  g.rows = static_cast<int>((end - g.firstY + height - 1) / height);
  return g;
}

PaletteResponse CountPaletteChange(int* counter) {
  int n = counter ? *counter + 1 : 3;
  if (n >= 3) {
    if (counter) *counter = 0;
    return PaletteResponse::kRepaint;
  }
  *counter = n;
  return PaletteResponse::kUpdateColours;
}
