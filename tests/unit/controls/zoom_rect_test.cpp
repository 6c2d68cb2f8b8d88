// The frames of the animated selection.
#include <gtest/gtest.h>

#include "controls/zoom_rect.h"

namespace {

TEST(ZoomFrames, StartAtThePointAndMoveAnEighthPerFrame) {
  Rect f[kZoomFrames];
  MakeZoomFrames(100, 200, 0, 0, 82, 42, f);
  EXPECT_EQ(f[0].left, 100);
  EXPECT_EQ(f[0].top, 200);
  EXPECT_EQ(f[0].right, 102);
  EXPECT_EQ(f[0].bottom, 202);
  // Left moves by -12.5, top by -25, right by -2.5, bottom by -20.
  EXPECT_EQ(f[1].left, 87);
  EXPECT_EQ(f[1].top, 175);
  EXPECT_EQ(f[1].right, 99);
  EXPECT_EQ(f[1].bottom, 182);
  EXPECT_EQ(f[7].left, 12);
  EXPECT_EQ(f[7].top, 25);
  EXPECT_EQ(f[7].right, 84);
  EXPECT_EQ(f[7].bottom, 62);
}

TEST(ZoomFrames, CoordinatesAreTruncatedTowardZero) {
  Rect f[kZoomFrames];
  MakeZoomFrames(0, 0, -9, -9, -7, -7, f);
  // -9 / 8 = -1.125 truncates to -1.
  EXPECT_EQ(f[1].left, -1);
  EXPECT_EQ(f[1].top, -1);
}

TEST(ZoomFrames, NeverReachTheTargetItself) {
  Rect f[kZoomFrames];
  MakeZoomFrames(0, 0, 800, 800, 1600, 1600, f);
  EXPECT_EQ(f[7].left, 700);
  EXPECT_LT(f[7].right, 1600);
}

}  // namespace
