#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "test_support/settings_test_support.h"
#include "base/position.h"

namespace {

using settings_test::SettingsTest;

TEST(PositionTextTest, ScaleAndFractionsInSinglePrecision) {
  char text[kPositionTextSize];
  ASSERT_EQ(FormatPosition(1, 1, 3, 2, text, sizeof text), 1);
  EXPECT_STREQ(text, "4000.000000 1333.333374 2000.000000");
}

TEST(PositionTextTest, NoClientAreaWritesNothing) {
  char text[kPositionTextSize] = "untouched";
  EXPECT_EQ(FormatPosition(10, 10, 0, 600, text, sizeof text), 0);
  EXPECT_EQ(FormatPosition(10, 10, 800, 0, text, sizeof text), 0);
  EXPECT_EQ(FormatPosition(10, 10, -5, 600, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
}

TEST(PositionTextTest, ExtremeCoordinatesStillFit) {
  char text[kPositionTextSize];
  ASSERT_EQ(FormatPosition(INT_MAX, INT_MIN, 1, 1, text, sizeof text), 1);
  int x = 0, y = 0;
  // Read back at the same size the values are too big for an int.
  EXPECT_EQ(ParsePosition(text, 1, 1, &x, &y), 0);
}

struct ParseCase {
  const char* text;
  int width, height;
  int ok, x, y;
};

class ParsePositionTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePositionTest, ScalesOrLeavesAlone) {
  const ParseCase& c = GetParam();
  int x = -7, y = -7;
  EXPECT_EQ(ParsePosition(c.text, c.width, c.height, &x, &y), c.ok) << c.text;
  EXPECT_EQ(x, c.ok ? c.x : -7) << c.text;
  EXPECT_EQ(y, c.ok ? c.y : -7) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePositionTest,
    ::testing::Values(ParseCase{"4000.000000 1000.000000 2000.000000", 1200, 600, 1, 300, 300},
                      ParseCase{"4000 1333.333374 2000", 3, 2, 1, 1, 1},
                      // any character up to the blank separates, runs of them too
                      ParseCase{"\t4000\r\n\x01 2000\x1f\x1f 1000 trailing", 100, 100, 1, 50, 25},
                      ParseCase{"2000 -1000 3000", 100, 100, 1, -50, 150},  // truncated toward zero
                      ParseCase{"3 1 1", 10, 10, 1, 3, 3},                 // 3.33 -> 3
                      ParseCase{"3 -1 -1", 10, 10, 1, -3, -3},              // -3.33 -> -3
                      ParseCase{"4000 1000", 800, 600, 0, 0, 0},            // only two numbers
                      ParseCase{"", 800, 600, 0, 0, 0},
                      ParseCase{"   ", 800, 600, 0, 0, 0},
                      ParseCase{"0 1000 1000", 800, 600, 0, 0, 0},          // no scale
                      ParseCase{"abc 1000 1000", 800, 600, 0, 0, 0},        // reads as scale 0
                      ParseCase{"nan 1 1", 800, 600, 0, 0, 0},
                      ParseCase{"4000 inf 1", 800, 600, 0, 0, 0},
                      ParseCase{"4000 1e300 1", 800, 600, 0, 0, 0},
                      ParseCase{"1e-300 1 1", 800, 600, 0, 0, 0}));

class PositionValueTest : public SettingsTest {};

TEST_F(PositionValueTest, APositionFollowsTheClientArea) {
  WritePosition(200, 150, "Herb\\Position", 800, 600);
  std::string v;
  ASSERT_TRUE(store.Get(StoreRoot::User, kProgramKey, "Herb\\Position", &v));
  EXPECT_EQ(v, "4000.000000 1000.000000 1000.000000");
  int x = 0, y = 0;
  ReadPosition(x, y, "Herb\\Position", 1200, 600);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 150);
}

TEST_F(PositionValueTest, MinimisedWindowWritesNothing) {
  store.Set(StoreRoot::User, kProgramKey, "Herb\\Position", "4000 1000 1000");
  WritePosition(200, 150, "Herb\\Position", 0, 0);
  std::string v;
  ASSERT_TRUE(store.Get(StoreRoot::User, kProgramKey, "Herb\\Position", &v));
  EXPECT_EQ(v, "4000 1000 1000");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(PositionValueTest, NothingHappensWithoutSavePosition) {
  TheSettings().SavePosition = 0;
  WritePosition(200, 150, "Herb\\Position", 800, 600);
  EXPECT_FALSE(store.Get(StoreRoot::User, kProgramKey, "Herb\\Position", nullptr));
  store.Set(StoreRoot::User, kProgramKey, "Herb\\Position", "4000 1000 1000");
  int x = 5, y = 6;
  ReadPosition(x, y, "Herb\\Position", 800, 600);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST_F(PositionValueTest, MissingOrBadValuesKeepThePosition) {
  int x = 5, y = 6;
  ReadPosition(x, y, "Herb\\Position", 800, 600);
  store.Set(StoreRoot::User, kProgramKey, "Herb\\EditPosition", "4000 1000");
  ReadPosition(x, y, "Herb\\EditPosition", 800, 600);
  store.Set(StoreRoot::User, kProgramKey, "Herb\\Long", std::string(300, '1').c_str());
  ReadPosition(x, y, "Herb\\Long", 800, 600);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST_F(PositionValueTest, FailedWriteSaysRegisterFailed) {
  store.failWrites.insert("Herb\\Position");
  WritePosition(200, 150, "Herb\\Position", 800, 600);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].text, "Register Failed");
  EXPECT_EQ(reporter.messages[0].caption, "Error");
  reporter.messages.clear();
  Process().silent = 1;
  WritePosition(200, 150, "Herb\\Position", 800, 600);
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
