// Geometry of the button bar and the button rows.
#include <gtest/gtest.h>

#include <string>

#include "controls/button_bar.h"

namespace {

// Where a window goes, as MoveWindow takes it.
struct Placement {
  int x;
  int y;
  int width;
  int height;
};

struct SideCase {
  int side;
  Placement expected;
};

class BarRectTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(BarRectTest, RunsAlongItsEdge) {
  Rect r = ButtonBarRect(GetParam().side, 625, 371);
  EXPECT_EQ(r.left, GetParam().expected.x);
  EXPECT_EQ(r.top, GetParam().expected.y);
  EXPECT_EQ(r.Width(), GetParam().expected.width);
  EXPECT_EQ(r.Height(), GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(Sides, BarRectTest,
                         ::testing::Values(SideCase{1, {0, 0, 37, 371}},
                                           SideCase{2, {588, 0, 37, 371}},
                                           SideCase{3, {0, 0, 625, 37}},
                                           SideCase{4, {0, 334, 625, 37}},
                                           // Out of range: the bottom.
                                           SideCase{0, {0, 334, 625, 37}},
                                           SideCase{9, {0, 334, 625, 37}}));

PictureButtonTable TableOf(int n) {
  PictureButtonTable t;
  for (int i = 0; i < n; ++i) t.Add(PictureButton{});
  return t;
}

TEST(BarButtonsTest, SquaresFourPixelsApart) {
  PictureButtonTable t = TableOf(10);
  LayOutBarButtons(&t, 37);
  for (int i = 0; i < 10; ++i) {
    const PictureButton& b = t.At(i);
    EXPECT_EQ(b.top, 4);
    EXPECT_EQ(b.bottom, 33);
    EXPECT_EQ(b.left, 4 + i * 33) << i;
    EXPECT_EQ(b.right - b.left, 29) << i;
  }
  // The ten buttons end well before a 640-pixel frame's right edge, where
  // the help hint goes.
  EXPECT_EQ(t.At(9).right, 330);
}

TEST(BarButtonsTest, AButtonOnEveryPointOfItsSquareAndNoneBetween) {
  PictureButtonTable t = TableOf(3);
  LayOutBarButtons(&t, 37);
  EXPECT_EQ(t.LastAt(4, 4), 0);
  EXPECT_EQ(t.LastAt(32, 32), 0);
  EXPECT_EQ(t.LastAt(33, 20), -1);  // right edge: outside
  EXPECT_EQ(t.LastAt(35, 20), -1);  // the gap
  EXPECT_EQ(t.LastAt(37, 20), 1);
  EXPECT_EQ(t.LastAt(20, 3), -1);
  EXPECT_EQ(t.LastAt(20, 33), -1);
}

TEST(BarGlyphTest, CentredAndOnePixelOnWhenPressed) {
  PictureButton b;
  b.left = 37;
  b.top = 4;
  b.right = 66;
  b.bottom = 33;
  Point up = BarGlyphOrigin(b, 0);
  Point down = BarGlyphOrigin(b, 1);
  // 29-pixel square: 14 - 8 = 6 in; the 17-pixel glyph leaves 6 on each side.
  EXPECT_EQ(up.x, 43);
  EXPECT_EQ(up.y, 10);
  EXPECT_EQ(down.x, 44);
  EXPECT_EQ(down.y, 11);
}

TEST(BarHintTest, RightAlignedTenPixelsInAndCentred) {
  Point o = BarHintOrigin(625, 37, 110, 16);
  EXPECT_EQ(o.x, 505);
  EXPECT_EQ(o.y, 10);
}

TEST(RowSizeTest, TwoAndAHalfCaptionsHighAndOneFifthWiderPerButton) {
  EXPECT_EQ(ButtonRowHeight(19), 47);
  EXPECT_EQ(ButtonRowHeight(18), 45);
  // trunc(47 x 1.2 x 4) = trunc(225.6); buttons are trunc(56.4) = 56 wide.
  EXPECT_EQ(ButtonRowWidth(47, 4), 225);
  EXPECT_EQ(RowButtonWidth(47), 56);
  EXPECT_EQ(ButtonRowWidth(45, 3), 162);
  EXPECT_EQ(RowButtonWidth(45), 54);
  EXPECT_EQ(ButtonRowWidth(47, 0), 0);
  EXPECT_EQ(ButtonRowHeight(0), 0);
  EXPECT_EQ(ButtonRowHeight(-2), 0);
  EXPECT_EQ(RowButtonWidth(-1), 0);
}

TEST(RowRectTest, CentredOnThePoint) {
  Rect r = ButtonRowRect(300, 100, 4, 19);
  EXPECT_EQ(r.Width(), 225);
  EXPECT_EQ(r.Height(), 47);
  EXPECT_EQ(r.left, 300 - 112);
  EXPECT_EQ(r.top, 100 - 23);
}

TEST(RowButtonsTest, SideBySideWithoutGaps) {
  PictureButtonTable t = TableOf(4);
  LayOutRowButtons(&t, 47);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.At(i).left, i * 56);
    EXPECT_EQ(t.At(i).right, (i + 1) * 56);
    EXPECT_EQ(t.At(i).top, 0);
    EXPECT_EQ(t.At(i).bottom, 47);
  }
  EXPECT_EQ(t.LastAt(55, 10), 0);
  EXPECT_EQ(t.LastAt(56, 10), 1);
  // The row is a pixel wider than its buttons: no button there.
  EXPECT_EQ(t.LastAt(224, 10), -1);
}

TEST(RowGlyphTest, TheGlyphsOwnSizeCentred) {
  PictureButton b;
  b.left = 56;
  b.right = 112;
  b.top = 0;
  b.bottom = 47;
  b.glyphWidth = 32;
  b.glyphHeight = 32;
  Point up = RowGlyphOrigin(b, 0);
  Point down = RowGlyphOrigin(b, 1);
  EXPECT_EQ(up.x, 56 + 28 - 16);
  EXPECT_EQ(up.y, 23 - 16);
  EXPECT_EQ(down.x, up.x + 1);
  EXPECT_EQ(down.y, up.y + 1);
}

}  // namespace
