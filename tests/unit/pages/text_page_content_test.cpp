#include "pages/text_page.h"

#include <gtest/gtest.h>

#include <string>

#include "pages/page_values.h"
#include "pages_test_support.h"

namespace {

using pages_test::PageStoreTest;

class SavedContentTest : public PageStoreTest {};

TEST_F(SavedContentTest, ThePositionIsWrittenInDecimalUnderThePagesName) {
  EXPECT_EQ(WriteSavedContent("Components", 12), 1);
  EXPECT_EQ(WriteSavedContent("Dictionary", -1), 1);
  EXPECT_EQ(Value("Components\\Content"), "12");
  EXPECT_EQ(Value("Dictionary\\Content"), "-1");
  EXPECT_EQ(ReadSavedContent("Components", 20), 12);
  EXPECT_EQ(ReadSavedContent("Dictionary", 20), -1);
  EXPECT_TRUE(reporter.messages.empty());
}

struct StoredCase {
  const char* stored;  // nullptr: no value
  int count;           // items in the list
  int expected;
};

class SavedContentReadTest : public PageStoreTest, public ::testing::WithParamInterface<StoredCase> {};

const StoredCase kStoredCases[] = {
    {"0", 5, 0},
    {"4", 5, 4},
    {" 3", 5, 3},          // the settings number rule: leading blanks
    {"2 items", 5, 2},     // and whatever follows the digits
    {nullptr, 5, -1},      // never saved
    {"-1", 5, -1},         // the last choice matched nothing
    {"9999", 10000, -1},   // no position, even in a list that long
    {"5", 5, -1},          // the list has become shorter
    {"2", 0, -1},          // an empty list (a missing table)
    {"99999999999", 5, -1},
    {"-2147483648", 5, -1},
};

TEST_P(SavedContentReadTest, OnlyAPositionInsideTheListIsRestored) {
  const StoredCase& c = GetParam();
  if (c.stored) SetValue("Components\\Content", c.stored);
  EXPECT_EQ(ReadSavedContent("Components", c.count), c.expected) << (c.stored ? c.stored : "missing");
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedContentReadTest, ::testing::ValuesIn(kStoredCases));

TEST_F(SavedContentTest, AValueTooLongForTheNumberBufferIsNotRead) {
  SetValue("Components\\Content", (std::string(60, ' ') + "1").c_str());
  EXPECT_EQ(ReadSavedContent("Components", 5), -1);
}

TEST_F(SavedContentTest, AStoreThatCannotBeOpenedGivesNothingAndTakesNothing) {
  store.failOpen.insert("software\\fernwisei");
  EXPECT_EQ(WriteSavedContent("Components", 1), 0);
  EXPECT_EQ(ReadSavedContent("Components", 5), -1);
  store.failOpen.clear();
  store.failWrites.insert("Components\\Content");
  EXPECT_EQ(WriteSavedContent("Components", 1), 0);
  EXPECT_EQ(Value("Components\\Content"), "<missing>");
  // Failures are not reported: the next choice writes again.
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(SavedContentTest, APageNameTooLongForAValueNameIsRefused) {
  const std::string name(kPageValueNameSize, 'P');
  EXPECT_EQ(WriteSavedContent(name.c_str(), 1), 0);
  EXPECT_EQ(ReadSavedContent(name.c_str(), 5), -1);
  EXPECT_EQ(WriteSavedContent(nullptr, 1), 0);
}

}  // namespace
