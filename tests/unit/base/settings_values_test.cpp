#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "base/settings_values.h"

namespace {

struct FlagCase {
  const char* text;
  int on;
};

class FlagSpellingTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagSpellingTest, OnlyAFirstYMeansOn) { EXPECT_EQ(ParseFlag(GetParam().text), GetParam().on); }

INSTANTIATE_TEST_SUITE_P(Spellings, FlagSpellingTest,
                         ::testing::Values(FlagCase{"YES", 1}, FlagCase{"yes", 1}, FlagCase{"Y", 1},
                                           FlagCase{"yellow", 1}, FlagCase{"NO", 0}, FlagCase{"N", 0},
                                           FlagCase{"0", 0}, FlagCase{"1", 0}, FlagCase{"", 0},
                                           FlagCase{" YES", 0}, FlagCase{"true", 0}));

TEST(FlagTextTest, WritesTheTwoWords) {
  EXPECT_STREQ(FlagText(1), "YES");
  EXPECT_STREQ(FlagText(0), "NO");
  EXPECT_STREQ(FlagText(7), "YES");
}

struct NumberCase {
  const char* text;
  int value;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ReadsLikeTextToInteger) { EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, NumberTextTest,
                         ::testing::Values(NumberCase{"20", 20}, NumberCase{"  \t 5", 5}, NumberCase{"-12", -12},
                                           NumberCase{"+7", 7}, NumberCase{"12abc", 12}, NumberCase{"abc", 0},
                                           NumberCase{"", 0}, NumberCase{"- 5", 0}, NumberCase{"3.9", 3},
                                           NumberCase{"2147483647", INT_MAX},
                                           NumberCase{"99999999999999999999", INT_MAX},
                                           NumberCase{"-2147483648", INT_MIN},
                                           NumberCase{"-99999999999999999999", INT_MIN}));

TEST(NumberTextTest, WritesDecimalAndRoundTrips) {
  char text[16];
  for (int v : {0, 5, -1, 1234567, INT_MAX, INT_MIN}) {
    ASSERT_EQ(NumberText(v, text, sizeof text), 1);
    EXPECT_EQ(ParseNumber(text), v);
  }
  EXPECT_EQ(NumberText(123456, text, 4), 0);  // does not fit
}

TEST(AbacusTest, FourDigitsSetFourRodsAndTheRestStay) {
  int rods[kAbacusRods] = {};
  DecodeAbacus("3071", rods);
  const int expected[kAbacusRods] = {3, 0, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < kAbacusRods; ++i) EXPECT_EQ(rods[i], expected[i]) << i;
  char text[kSavedAbacusRods + 1];
  EncodeAbacus(rods, text);
  EXPECT_STREQ(text, "3071000");
}

TEST(AbacusTest, ValuesBeyondNineUseCharactersBeyondNine) {
  int rods[kAbacusRods] = {33, 37, 9};
  char text[kSavedAbacusRods + 1];
  EncodeAbacus(rods, text);
  EXPECT_EQ(text[0], 81);  // "0" + 33
  EXPECT_EQ(text[1], 'U');
  int back[kAbacusRods] = {};
  DecodeAbacus(text, back);
  EXPECT_EQ(back[0], 33);
  EXPECT_EQ(back[1], 37);
  EXPECT_EQ(back[2], 9);
}

TEST(AbacusTest, AtMostTwelveCharactersAreTaken) {
  int rods[kAbacusRods + 4];
  for (int& r : rods) r = -99;
  DecodeAbacus("1234567890123456", rods);
  EXPECT_EQ(rods[11], 2);
  EXPECT_EQ(rods[12], -99);  // nothing written past the twelve rods
}

TEST(AbacusTest, OutOfRangeRodsNeverCutTheTextShort) {
  int rods[kAbacusRods] = {-48, -1, 500, 5, 78, 79, 2};
  char text[kSavedAbacusRods + 1];
  EncodeAbacus(rods, text);
  ASSERT_EQ(std::strlen(text), 7u);
  EXPECT_STREQ(text, "00~5~~2");
  // High bytes read back as their unsigned codes.
  int back[kAbacusRods] = {};
  DecodeAbacus("\xff", back);
  EXPECT_EQ(back[0], 255 - '0');
}

TEST(WinSizeTest, RectangleRoundTripsInFieldsOfFour) {
  const int rect[4] = {100, 50, 900, 650};
  char text[kWinSizeTextSize];
  ASSERT_EQ(EncodeWinSize(rect, text, sizeof text), 1);
  EXPECT_STREQ(text, " 100   50  900  650");
  int back[4] = {-1, -1, -1, -1};
  DecodeWinSize(text, back);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], rect[i]);
}

TEST(WinSizeTest, FieldEdgesFitAndWiderNumbersAreNotStored) {
  char text[kWinSizeTextSize];
  const int edges[4] = {-999, 0, 9999, 1};
  ASSERT_EQ(EncodeWinSize(edges, text, sizeof text), 1);
  int back[4];
  DecodeWinSize(text, back);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], edges[i]);

  const int minimised[4] = {-32000, -32000, -31840, -31970};
  EXPECT_EQ(EncodeWinSize(minimised, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  const int wide[4] = {0, 0, 10000, 600};
  EXPECT_EQ(EncodeWinSize(wide, text, sizeof text), 0);
}

TEST(WinSizeTest, ShortOrOddTextsReadFromFixedPositions) {
  int rect[4];
  DecodeWinSize("12", rect);
  EXPECT_EQ(rect[0], 12);
  EXPECT_EQ(rect[1], 0);
  EXPECT_EQ(rect[3], 0);
  DecodeWinSize("0000 0000 1024  768", rect);
  EXPECT_EQ(rect[2], 1024);
  EXPECT_EQ(rect[3], 768);
  DecodeWinSize("", rect);
  EXPECT_EQ(rect[0], 0);
  // A hand-edited value with the numbers one place off still reads without
  // running past the text.
  DecodeWinSize("1 2 3 4", rect);
  EXPECT_EQ(rect[0], 1);
  EXPECT_EQ(rect[1], 4);
}

}  // namespace
