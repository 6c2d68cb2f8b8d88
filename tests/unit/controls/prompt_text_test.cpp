// The text a prompt shows: codes stripped, underscores as blanks, cut to
// the buffer.
#include <gtest/gtest.h>

#include <string>

#include "controls/prompt.h"

namespace {

struct TextCase {
  const char* in;
  const char* out;
};

class PromptTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PromptTextTest, StripsCodesAndBlanksUnderscores) {
  char out[64];
  std::size_t n = PreparePromptText(GetParam().in, out, sizeof out);
  EXPECT_STREQ(out, GetParam().out);
  EXPECT_EQ(n, std::string(GetParam().out).size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PromptTextTest,
    ::testing::Values(TextCase{"Search by Herb", "Search by Herb"},
                      TextCase{"\\Acarminative\\A action", "carminative action"},
                      TextCase{"St_John's_wort", "St John's wort"},
                      TextCase{"ends with a code\\", "ends with a code"},
                      TextCase{"", ""}));

TEST(PromptTextTest, MissingTextIsEmpty) {
  char out[8] = "x";
  EXPECT_EQ(PreparePromptText(nullptr, out, sizeof out), 0u);
  EXPECT_STREQ(out, "");
}

TEST(PromptTextTest, LongTextIsCutToTheBuffer) {
  std::string text(100, 'a');
  char out[10];
  EXPECT_EQ(PreparePromptText(text.c_str(), out, sizeof out), 9u);
  EXPECT_EQ(std::string(out), std::string(9, 'a'));
}

TEST(PromptTextTest, ACodeCutInHalfAtTheBufferEndIsDropped) {
  char out[6];
  // "abcd\" fits; the code letter after the backslash does not.
  EXPECT_EQ(PreparePromptText("abcd\\Hword", out, sizeof out), 4u);
  EXPECT_STREQ(out, "abcd");
}

TEST(PromptTextTest, NoRoomWritesNothing) {
  EXPECT_EQ(PreparePromptText("abc", nullptr, 10), 0u);
  char one[1] = {'x'};
  EXPECT_EQ(PreparePromptText("abc", one, 1), 0u);
  EXPECT_EQ(one[0], 0);
}

}  // namespace
