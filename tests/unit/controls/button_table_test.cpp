// The picture-button table: its fixed room, hit-testing and prompt texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/button_bar.h"

namespace {

PictureButton At(int l, int t, int r, int b, unsigned id) {
  PictureButton button;
  button.left = l;
  button.top = t;
  button.right = r;
  button.bottom = b;
  button.commandId = static_cast<std::uint16_t>(id);
  return button;
}

TEST(ButtonTableTest, HoldsTwentyAndRefusesTheTwentyFirst) {
  PictureButtonTable t;
  for (int i = 0; i < kMaxPictureButtons; ++i) EXPECT_EQ(t.Add(At(i, 0, i + 1, 1, i)), i);
  EXPECT_EQ(t.Add(At(0, 0, 1, 1, 99)), -1);
  EXPECT_EQ(t.Count(), kMaxPictureButtons);
  EXPECT_EQ(t.At(19).commandId, 19);
  t.Clear();
  EXPECT_EQ(t.Count(), 0);
  EXPECT_FALSE(t.Valid(0));
}

TEST(ButtonTableTest, TheLastButtonHoldingThePointWins) {
  PictureButtonTable t;
  t.Add(At(0, 0, 50, 50, 1));
  t.Add(At(20, 20, 40, 40, 2));  // overlaps the first
  EXPECT_EQ(t.LastAt(30, 30), 1);
  EXPECT_EQ(t.LastAt(10, 10), 0);
  EXPECT_EQ(t.LastAt(50, 10), -1);
  EXPECT_EQ(t.LastAt(-1, 10), -1);
}

TEST(ButtonTableTest, EmptyTableHoldsNothing) {
  PictureButtonTable t;
  EXPECT_EQ(t.LastAt(0, 0), -1);
}

struct TextCase {
  const char* in;
  const char* out;
};

class PromptTextFieldTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PromptTextFieldTest, CutAfterThirtyOneCharacters) {
  PictureButton b;
  std::memset(b.promptText, 'x', sizeof b.promptText);
  SetPromptText(&b, GetParam().in);
  EXPECT_STREQ(b.promptText, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PromptTextFieldTest,
    ::testing::Values(TextCase{"Copy hyperwindow contents", "Copy hyperwindow contents"},
                      TextCase{"Go to Halvorn Internet Site", "Go to Halvorn Internet Site"},
                      TextCase{"0123456789012345678901234567890", "0123456789012345678901234567890"},
                      TextCase{"0123456789012345678901234567890123", "0123456789012345678901234567890"},
                      TextCase{"", ""}, TextCase{nullptr, ""}));

}  // namespace
