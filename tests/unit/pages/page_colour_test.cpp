#include "pages/page_colour.h"

#include <gtest/gtest.h>

#include <string>

#include "pages/page_values.h"
#include "pages_test_support.h"

namespace {

using pages_test::PageStoreTest;

constexpr RgbColour kHerbGreen{48, 167, 60};

struct ParseCase {
  const char* text;
  RgbColour expected;
};

const ParseCase kParseCases[] = {
    {"0255 0000 0000", {255, 0, 0}},
    {"0048 0167 0060", {48, 167, 60}},
    // Numbers are taken at characters 0, 5 and 10, whatever lies between.
    {"12345678901234", {255, 255, 255}},
    {"0001x0002y0003", {1, 2, 3}},
    {"  17   018   19", {17, 18, 19}},
    // Short values: positions past the end read 0.
    {"0010 0020", {10, 20, 0}},
    {"0255", {255, 0, 0}},
    {"", {0, 0, 0}},
    // Out of a byte's range: held at its ends.
    {"0999 -005 0256", {255, 0, 255}},
    {"99999999999999999999", {255, 255, 255}},
    // "N" stands for no colour.
    {"N", kHerbGreen},
    {"NO 0000 0000", kHerbGreen},
    // Only an upper-case N does.
    {"n", {0, 0, 0}},
};

TEST(PageColour, ParseStoredValues) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParsePageColour(c.text, kHerbGreen), c.expected);
  }
  EXPECT_EQ(ParsePageColour(nullptr, kHerbGreen), kHerbGreen);
}

TEST(PageColour, FormatIsFourDigitFields) {
  char text[32];
  ASSERT_TRUE(FormatPageColour({48, 167, 60}, text, sizeof text));
  EXPECT_STREQ(text, "0048 0167 0060");
  ASSERT_TRUE(FormatPageColour({255, 0, 9}, text, sizeof text));
  EXPECT_STREQ(text, "0255 0000 0009");
  EXPECT_EQ(ParsePageColour(text, kHerbGreen), (RgbColour{255, 0, 9}));
  char small[14];
  EXPECT_FALSE(FormatPageColour({1, 2, 3}, small, sizeof small));
  EXPECT_STREQ(small, "");
}

class PageColourStoreTest : public PageStoreTest {};

TEST_F(PageColourStoreTest, StoredColourReplacesTheDefault) {
  SetValue("Herb\\Color", "0255 0000 0000");
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), (RgbColour{255, 0, 0}));
  // Another page's value is not this page's.
  EXPECT_EQ(ReadPageColour("Search", kHerbGreen), kHerbGreen);
}

TEST_F(PageColourStoreTest, MissingNoneAndOverlongValuesKeepTheDefault) {
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), kHerbGreen);
  SetValue("Herb\\Color", "None");
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), kHerbGreen);
  // Longer than the 50 characters read: counts as missing.
  SetValue("Herb\\Color", ("0255 0000 0000" + std::string(40, ' ')).c_str());
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), kHerbGreen);
  SetValue("Herb\\Color", ("0255 0000 0000" + std::string(36, ' ')).c_str());
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), (RgbColour{255, 0, 0}));
}

TEST_F(PageColourStoreTest, ColourResetIgnoresTheStoredValue) {
  SetValue("Herb\\Color", "0255 0000 0000");
  Process().colourReset = 1;
  EXPECT_EQ(ReadPageColour("Herb", kHerbGreen), kHerbGreen);
  // What the page writes at exit then makes the reset permanent.
  ASSERT_TRUE(WritePageColour("Herb", kHerbGreen));
  EXPECT_EQ(Value("Herb\\Color"), "0048 0167 0060");
}

TEST_F(PageColourStoreTest, FailedWriteIsNotReported) {
  store.failWrites.insert("Herb\\Color");
  EXPECT_FALSE(WritePageColour("Herb", kHerbGreen));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(PageValues, NamesArePageBackslashWord) {
  char name[kPageValueNameSize];
  ASSERT_TRUE(PageValueName("Herb", kColourWord, name, sizeof name));
  EXPECT_STREQ(name, "Herb\\Color");
  ASSERT_TRUE(PageValueName("Components", kEditPositionWord, name, sizeof name));
  EXPECT_STREQ(name, "Components\\EditPosition");
  // The longest page name still fits with the longest word.
  const std::string longest(kPageNameSize - 1, 'P');
  ASSERT_TRUE(PageValueName(longest.c_str(), kEditPositionWord, name, sizeof name));
  EXPECT_EQ(std::string(name), longest + "\\EditPosition");
  char small[8];
  EXPECT_FALSE(PageValueName("Herb", kPositionWord, small, sizeof small));
  EXPECT_STREQ(small, "");
  EXPECT_FALSE(PageValueName(nullptr, kPositionWord, name, sizeof name));
}

}  // namespace
