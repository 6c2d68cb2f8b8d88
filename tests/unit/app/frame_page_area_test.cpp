#include <gtest/gtest.h>

#include "app/frame.h"

namespace {

// Where a window goes, as MoveWindow takes it.
struct Placement {
  int x;
  int y;
  int width;
  int height;
};

struct LayoutCase {
  Rect client;
  int caption;
  Placement area;
  int stripBottom;
};

class PageAreaTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageAreaTest, InsetsBelowTheStrip) {
  const LayoutCase& c = GetParam();
  Rect a = PageAreaOf(c.client, c.caption);
  EXPECT_EQ(a.left, c.area.x);
  EXPECT_EQ(a.top, c.area.y);
  EXPECT_EQ(a.Width(), c.area.width);
  EXPECT_EQ(a.Height(), c.area.height);
  EXPECT_EQ(StripBottom(c.caption), c.stripBottom);
}

INSTANTIATE_TEST_SUITE_P(
    Clients, PageAreaTest,
    ::testing::Values(
        // 19-pixel captions give a strip of 28 (19 * 3 / 2, rounded down).
        LayoutCase{{0, 0, 632, 406}, 19, {2, 30, 627, 371}, 30},
        LayoutCase{{0, 0, 1280, 1000}, 20, {2, 32, 1275, 963}, 32},
        // A minimised frame has no client area: nothing negative comes out.
        LayoutCase{{0, 0, 0, 0}, 19, {2, 30, 0, 0}, 30},
        LayoutCase{{0, 0, 4, 30}, 19, {2, 30, 0, 0}, 30}));

TEST(StripHeightTest, IsOneAndAHalfCaptions) {
  EXPECT_EQ(StripHeight(18), 27);
  EXPECT_EQ(StripHeight(19), 28);
  EXPECT_EQ(StripHeight(0), 0);
}

}  // namespace
