#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/colour.h"

namespace {

class GreyShadeTest : public ::testing::TestWithParam<int> {};

TEST_P(GreyShadeTest, GreysHaveNoSaturationAndPlainGreyShades) {
  const auto v = static_cast<std::uint8_t>(GetParam());
  const RgbColour grey{v, v, v};
  HlsColour hls = RgbToHls(grey);
  EXPECT_EQ(hls.saturation, 0.0);
  EXPECT_EQ(hls.hue, 0.0);
  EXPECT_EQ(LightShade(grey), (RgbColour{229, 229, 229}));
  EXPECT_EQ(DarkShade(grey), (RgbColour{25, 25, 25}));
}

INSTANTIATE_TEST_SUITE_P(Greys, GreyShadeTest, ::testing::Values(0, 1, 128, 192, 254, 255));

struct HlsCase {
  RgbColour rgb;
  double hue, lightness, saturation;
};

class RgbToHlsTest : public ::testing::TestWithParam<HlsCase> {};

TEST_P(RgbToHlsTest, FollowsTheHexcone) {
  const HlsCase& c = GetParam();
  HlsColour hls = RgbToHls(c.rgb);
  EXPECT_NEAR(hls.hue, c.hue, 1e-9);
  EXPECT_NEAR(hls.lightness, c.lightness, 1e-9);
  EXPECT_NEAR(hls.saturation, c.saturation, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, RgbToHlsTest,
    ::testing::Values(HlsCase{{255, 0, 0}, 0.0, 0.5, 1.0}, HlsCase{{0, 255, 0}, 1.0 / 3, 0.5, 1.0},
                      HlsCase{{0, 0, 255}, 2.0 / 3, 0.5, 1.0},
                      // magenta: hue below 0 before the wrap
                      HlsCase{{255, 0, 255}, 5.0 / 6, 0.5, 1.0},
                      // light lightness uses the second saturation formula
                      HlsCase{{255, 128, 128}, 0.0, (255 + 128) / 510.0, 127 / 255.0 / (2 - 1 - 128 / 255.0)},
                      HlsCase{{64, 32, 0}, 1.0 / 12, 32 / 255.0, 1.0}));

TEST(ColourTest, ShadesKeepHueAndSaturation) {
  // Truncation to bytes may take one unit off a full component.
  RgbColour lightRed = LightShade({255, 0, 0});
  EXPECT_GE(lightRed.red, 254);
  EXPECT_EQ(lightRed.green, 204);
  EXPECT_EQ(lightRed.blue, 204);
  EXPECT_EQ(DarkShade({255, 0, 0}), (RgbColour{51, 0, 0}));
  RgbColour lightBlue = LightShade({0, 0, 255});
  EXPECT_EQ(lightBlue.red, 204);
  EXPECT_EQ(lightBlue.green, 204);
  EXPECT_GE(lightBlue.blue, 254);
  // A page colour (the search page's teal) keeps its hue in both shades.
  const RgbColour teal{0, 164, 164};
  RgbColour light = LightShade(teal), dark = DarkShade(teal);
  EXPECT_LE(std::abs(light.green - light.blue), 1);
  EXPECT_LT(light.red, light.green);
  EXPECT_GT(light.red, 150);
  EXPECT_EQ(dark.red, 0);
  EXPECT_LE(std::abs(dark.green - dark.blue), 1);
  EXPECT_LT(dark.green, 60);
}

TEST(ColourTest, RoundTripLosesAtMostTheTruncatedUnit) {
  for (int r = 0; r < 256; r += 51)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 51) {
        RgbColour in{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
        RgbColour out = HlsToRgb(RgbToHls(in));
        EXPECT_LE(std::abs(out.red - in.red), 1) << r << " " << g << " " << b;
        EXPECT_LE(std::abs(out.green - in.green), 1) << r << " " << g << " " << b;
        EXPECT_LE(std::abs(out.blue - in.blue), 1) << r << " " << g << " " << b;
      }
}

TEST(ColourTest, OutOfRangeInputStaysInsideTheBytes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (HlsColour hls : {HlsColour{nan, 0.5, 0.5}, HlsColour{0.5, nan, 0.5}, HlsColour{0.5, 0.5, nan},
                        HlsColour{5.0, 2.0, 3.0}, HlsColour{-3.0, -1.0, 1.0}, HlsColour{inf, 0.5, 1.0},
                        HlsColour{0.2, inf, 0.0}}) {
    RgbColour c = HlsToRgb(hls);  // runs clean under UBSan
    (void)c;
  }
  EXPECT_EQ(HlsToRgb({0.0, 2.0, 0.0}), (RgbColour{255, 255, 255}));
  EXPECT_EQ(HlsToRgb({0.0, -1.0, 0.0}), (RgbColour{0, 0, 0}));
}

TEST(ColourTest, ColorRefLayout) {
  EXPECT_EQ(ToColorRef({0x12, 0x34, 0x56}), 0x563412u);
  EXPECT_EQ(FromColorRef(0x563412u), (RgbColour{0x12, 0x34, 0x56}));
}

}  // namespace
