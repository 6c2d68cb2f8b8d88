// The background of the hypertext window: which texture is tiled, where the
// tiles lie as the text scrolls, and the palette-change counter.
#include "controls/hyper_window.h"

#include <gtest/gtest.h>

namespace {

int g_ownBitmap, g_defaultBitmap, g_palette;

BackgroundTexture Texture(const void* bitmap, const void* palette, int w, int h) {
  BackgroundTexture t;
  t.bitmap = bitmap;
  t.palette = palette;
  t.width = w;
  t.height = h;
  return t;
}

TEST(ChooseBackground, OwnTextureOnlyWithUseHerbBitmap) {
  BackgroundTexture own = Texture(&g_ownBitmap, &g_palette, 32, 32);
  BackgroundTexture fallback = Texture(&g_defaultBitmap, nullptr, 64, 64);
  EXPECT_EQ(ChooseBackground(0, own, fallback).bitmap, &g_defaultBitmap);
  EXPECT_EQ(ChooseBackground(1, own, fallback).bitmap, &g_ownBitmap);
  EXPECT_EQ(ChooseBackground(1, BackgroundTexture{}, fallback).bitmap, &g_defaultBitmap);
}

TEST(CanTile, NeedsABitmapAndASizeButNoPalette) {
  EXPECT_TRUE(CanTile(Texture(&g_ownBitmap, nullptr, 8, 8)));
  EXPECT_TRUE(CanTile(Texture(&g_ownBitmap, &g_palette, 8, 8)));
  EXPECT_FALSE(CanTile(Texture(nullptr, &g_palette, 8, 8)));
  EXPECT_FALSE(CanTile(Texture(&g_ownBitmap, &g_palette, 0, 8)));
  EXPECT_FALSE(CanTile(Texture(&g_ownBitmap, &g_palette, 8, -1)));
}

struct TileCase {
  const char* name;
  int right, bottom, originY, width, height;
  int firstY, columns, rows;
};

constexpr TileCase kTiles[] = {
    // 100 x 50 client, 32 x 32 tiles: x 0, 32, 64, 96; y 0, 32.
    {"AtTheTop", 100, 50, 0, 32, 32, 0, 4, 2},
    {"ExactFit", 64, 64, 0, 32, 32, 0, 2, 2},
    // Scrolled 3 lines of 12: the origin is 36, rows from 32 to below 86.
    {"ScrolledIntoATile", 100, 50, 36, 32, 32, 32, 4, 2},
    {"ScrolledOntoATileEdge", 100, 50, 64, 32, 32, 64, 4, 2},
    {"ScrolledFarDown", 100, 40, 1000, 32, 32, 992, 4, 2},
    {"OneBigTile", 10, 10, 5, 256, 256, 0, 1, 1},
    {"NoSize", 100, 50, 0, 0, 32, 0, 0, 0},
    {"EmptyWindow", 0, 0, 0, 32, 32, 0, 0, 0},
};

class TileGridTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileGridTest, TilesCoverTheClientAreaBelowTheOrigin) {
  const TileCase& c = GetParam();
  TileGrid g = MakeTileGrid(c.right, c.bottom, c.originY, c.width, c.height);
  EXPECT_EQ(g.firstY, c.firstY);
  EXPECT_EQ(g.columns, c.columns);
  EXPECT_EQ(g.rows, c.rows);
  if (g.rows > 0 && g.columns > 0) {
    // The last tile starts inside the area and together they cover it.
    EXPECT_LT(g.X(g.columns - 1), c.right);
    EXPECT_GE(g.X(g.columns - 1) + c.width, c.right);
    EXPECT_LE(g.Y(0), c.originY);
    EXPECT_LT(g.Y(g.rows - 1), c.bottom + c.originY);
    EXPECT_GE(g.Y(g.rows - 1) + c.height, c.bottom + c.originY);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, TileGridTest, ::testing::ValuesIn(kTiles),
                         [](const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; });

TEST(TileGrid, TextureMovesWithTheText) {
  // The tile that is drawn at document y 32 stays there whatever the
  // scroll position, so on the screen it moves up as the text does.
  for (int origin : {0, 12, 24, 36}) {
    TileGrid g = MakeTileGrid(100, 50, origin, 32, 32);
    bool found = false;
    for (int r = 0; r < g.rows; ++r) found = found || g.Y(r) == 32;
    EXPECT_TRUE(found) << origin;
  }
}

TEST(PaletteChanges, EveryThirdChangeRepaints) {
  int counter = 0;
  const PaletteResponse expected[] = {PaletteResponse::kUpdateColours, PaletteResponse::kUpdateColours,
                                      PaletteResponse::kRepaint,       PaletteResponse::kUpdateColours,
                                      PaletteResponse::kUpdateColours, PaletteResponse::kRepaint};
  for (PaletteResponse e : expected) EXPECT_EQ(CountPaletteChange(&counter), e);
  EXPECT_EQ(counter, 0);
}

}  // namespace
