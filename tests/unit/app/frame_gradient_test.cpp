#include <gtest/gtest.h>

#include <cmath>

#include "app/frame.h"

namespace {

struct ColoursCase {
  int deviceColours;
  int gradient;
};

class FrameGradientChoice : public ::testing::TestWithParam<ColoursCase> {};

TEST_P(FrameGradientChoice, ManyColoursOrNoLimitGiveTheGradient) {
  EXPECT_EQ(UseFrameGradient(GetParam().deviceColours), GetParam().gradient);
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameGradientChoice,
                         ::testing::Values(ColoursCase{2, 0}, ColoursCase{16, 0}, ColoursCase{256, 0},
                                           ColoursCase{499, 0}, ColoursCase{500, 1},
                                           ColoursCase{65536, 1}, ColoursCase{-1, 1},
                                           ColoursCase{0, 0}));

struct WidthCase {
  int width;
  int stripes;
  int lastLeft;
  int lastWidth;
};

class FrameGradientStripes : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FrameGradientStripes, FourPixelStripesToTheRightEdge) {
  const WidthCase& c = GetParam();
  FrameGradient gradient({200, 200, 200}, {50, 50, 50}, c.width);
  ASSERT_EQ(gradient.StripeCount(), c.stripes);
  FrameGradient::Stripe stripe;
  int covered = 0;
  for (int i = 0; i < c.stripes; ++i) {
    stripe = gradient.Next();
    EXPECT_EQ(stripe.left, covered);
    covered += stripe.width;
  }
  EXPECT_EQ(covered, c.width > 0 ? c.width : 0);
  if (c.stripes) {
    EXPECT_EQ(stripe.left, c.lastLeft);
    EXPECT_EQ(stripe.width, c.lastWidth);
  }
  // Past the last stripe nothing more is drawn.
  EXPECT_EQ(gradient.Next().width, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, FrameGradientStripes,
                         ::testing::Values(WidthCase{0, 0, 0, 0}, WidthCase{-8, 0, 0, 0},
                                           WidthCase{1, 1, 0, 1}, WidthCase{4, 1, 0, 4},
                                           WidthCase{5, 2, 4, 1}, WidthCase{1280, 320, 1276, 4},
                                           WidthCase{1283, 321, 1280, 3}));

TEST(FrameGradientColours, RunningComponentsTruncatedTowardZero) {
  // 40 pixels: 10 stripes, each component -205 / 10 = -20.5 per stripe.
  FrameGradient gradient({230, 240, 10}, {25, 35, 215}, 40);
  const int red[] = {230, 209, 189, 168, 148, 127, 107, 86, 66, 45};
  const int green[] = {240, 219, 199, 178, 158, 137, 117, 96, 76, 55};
  const int blue[] = {10, 30, 51, 71, 92, 112, 133, 153, 174, 194};
  for (int i = 0; i < 10; ++i) {
    FrameGradient::Stripe s = gradient.Next();
    SCOPED_TRACE(i);
    EXPECT_EQ(s.colour.red, red[i]);
    EXPECT_EQ(s.colour.green, green[i]);
    EXPECT_EQ(s.colour.blue, blue[i]);
  }
}

TEST(FrameGradientColours, StepIsTakenFromTheRealQuarterWidth) {
  // 6 pixels are 1.5 stripe widths: the step is 150 / 1.5 = 100, so the
  // second stripe is 100 darker, not 150 (integer quarter width 1).
  FrameGradient gradient({200, 200, 200}, {50, 50, 50}, 6);
  EXPECT_EQ(gradient.Next().colour.red, 200);
  EXPECT_EQ(gradient.Next().colour.red, 100);
}

TEST(FrameGradientColours, StaysBetweenTheShadesAtScreenWidths) {
  const RgbColour pairs[][2] = {{{255, 255, 255}, {0, 0, 0}},
                                {{0, 0, 0}, {255, 255, 255}},
                                {{231, 236, 249}, {20, 26, 41}},
                                {{128, 128, 128}, {128, 128, 128}}};
  for (const auto& pair : pairs) {
    for (int width : {3, 637, 1280, 1921}) {
      FrameGradient gradient(pair[0], pair[1], width);
      RgbColour first = gradient.Next().colour;
      EXPECT_EQ(first, pair[0]);
      RgbColour previous = first;
      for (int i = 1; i < gradient.StripeCount(); ++i) {
        RgbColour c = gradient.Next().colour;
        const std::uint8_t lo = std::min(pair[0].red, pair[1].red);
        const std::uint8_t hi = std::max(pair[0].red, pair[1].red);
        EXPECT_GE(c.red, lo);
        EXPECT_LE(c.red, hi);
        // Moving one way only, toward the dark shade.
        if (pair[1].red < pair[0].red) {
          EXPECT_LE(c.red, previous.red);
        } else {
          EXPECT_GE(c.red, previous.red);
        }
        previous = c;
      }
      // The last stripe is within one step of the dark shade.
      const double step = std::abs(pair[1].red - pair[0].red) / (width / 4.0);
      EXPECT_LE(std::abs(previous.red - pair[1].red), step + 1) << width;
    }
  }
}

}  // namespace
