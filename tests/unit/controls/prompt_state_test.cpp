// The prompts-allowed flag held off by menus and dialogs, and a prompt
// window's fifteen-second life.
#include <gtest/gtest.h>

#include "controls/prompt.h"

namespace {

class PromptsAllowedTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = PromptsAllowed(); }
  void TearDown() override { SetPromptsAllowed(saved_); }
  int saved_ = 1;
};

TEST_F(PromptsAllowedTest, HeldBackWhileAMenuIsOpenThenRestored) {
  SetPromptsAllowed(1);
  {
    PromptsHeldBack menu;
    EXPECT_EQ(PromptsAllowed(), 0);
  }
  EXPECT_EQ(PromptsAllowed(), 1);
}

TEST_F(PromptsAllowedTest, RestoresTheValueItFoundNotAlwaysOn) {
  // A menu opened while the program is inactive leaves prompts off.
  SetPromptsAllowed(0);
  {
    PromptsHeldBack menu;
    EXPECT_EQ(PromptsAllowed(), 0);
  }
  EXPECT_EQ(PromptsAllowed(), 0);
}

TEST_F(PromptsAllowedTest, NestedHoldsUnwindInOrder) {
  SetPromptsAllowed(1);
  {
    PromptsHeldBack dialog;
    {
      PromptsHeldBack menu;
      EXPECT_EQ(PromptsAllowed(), 0);
    }
    EXPECT_EQ(PromptsAllowed(), 0);
  }
  EXPECT_EQ(PromptsAllowed(), 1);
}

TEST_F(PromptsAllowedTest, AnyNonZeroIsOn) {
  SetPromptsAllowed(7);
  EXPECT_EQ(PromptsAllowed(), 1);
}

TEST(PromptTickTest, TheFifteenthTickEndsThePrompt) {
  int ticks = 0;
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(PromptTick(&ticks), 0) << "tick " << i;
  }
  EXPECT_EQ(PromptTick(&ticks), 1);
  // A tick that still arrives after the end keeps saying so.
  EXPECT_EQ(PromptTick(&ticks), 1);
  EXPECT_EQ(ticks, kPromptLifeTicks);
}

TEST(PromptTickTest, ADamagedCountEndsThePrompt) {
  int ticks = 1 << 30;
  EXPECT_EQ(PromptTick(&ticks), 1);
  EXPECT_EQ(PromptTick(nullptr), 1);
}

}  // namespace
