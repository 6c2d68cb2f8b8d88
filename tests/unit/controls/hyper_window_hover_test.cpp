// The hover prompts, tick by tick: definitions at TextDelay, the new-user
// help at NewUserDelay, moving on, and the conditions that hold prompts back.
#include "controls/hyper_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

HoverTick Ready(int word, int cell) {
  HoverTick t;
  t.visible = 1;
  t.promptsAllowed = 1;
  t.frameActive = 1;
  t.textPrompt = 1;
  t.newUserPrompt = 0;
  t.textDelay = 20;
  t.newUserDelay = 20;
  t.inWindow = 1;
  t.word = word;
  t.cell = cell;
  return t;
}

// Runs ticks and returns the tick numbers (1-based) with their actions
// other than counting.
std::vector<std::pair<int, HoverAction>> Ticks(HoverState& s, HoverTick tick, int ticks,
                                               int promptOpensOnShow = 1) {
  std::vector<std::pair<int, HoverAction>> out;
  for (int i = 1; i <= ticks; ++i) {
    HoverAction a = HoverStep(s, tick);
    if (a == HoverAction::kShowDefinition || a == HoverAction::kShowNewUser) {
      out.push_back({i, a});
      if (promptOpensOnShow) tick.promptOpen = 1;
    }
  }
  return out;
}

TEST(HoverCell, TenPixelCellsOf256PerRow) {
  EXPECT_EQ(HoverCell(Point{0, 0}), 0);
  EXPECT_EQ(HoverCell(Point{19, 9}), 1);
  EXPECT_EQ(HoverCell(Point{35, 27}), 2 * 256 + 3);
}

TEST(HoverStep, DefinitionOpensExactlyWhenTheCountReachesTextDelayOnce) {
  HoverState s;
  auto shown = Ticks(s, Ready(3, 40), 60);
  // The first tick only records the word; counting starts with the second.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 21);
  EXPECT_EQ(shown[0].second, HoverAction::kShowDefinition);
  EXPECT_EQ(s.lastCell, kNoHoverCell);
}

TEST(HoverStep, DefinitionWithoutAnOpenPromptIsNotOfferedTwice) {
  // The word has no definition: nothing opened, and the count goes past.
  HoverState s;
  auto shown = Ticks(s, Ready(3, 40), 80, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 21);
}

TEST(HoverStep, NoWordNoDefinition) {
  // A lower-case i word is no definition word: the hit test gives none.
  HoverState s;
  EXPECT_TRUE(Ticks(s, Ready(kNoHoverWord, 40), 60).empty());
}

TEST(HoverStep, TextPromptOffShowsNoDefinition) {
  HoverState s;
  HoverTick t = Ready(3, 40);
  t.textPrompt = 0;
  t.newUserPrompt = 1;
  t.newUserDelay = 1000;
  EXPECT_TRUE(Ticks(s, t, 60).empty());
}

TEST(HoverStep, NewUserHelpOpensAtNewUserDelayOverTheSameCell) {
  HoverState s;
  HoverTick t = Ready(kNoHoverWord, 77);
  t.newUserPrompt = 1;
  t.newUserDelay = 5;
  auto shown = Ticks(s, t, 30);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 6);
  EXPECT_EQ(shown[0].second, HoverAction::kShowNewUser);
}

TEST(HoverStep, NewUserHelpOpensAgainAfterItsPromptClosed) {
  HoverState s;
  HoverTick t = Ready(kNoHoverWord, 77);
  t.newUserPrompt = 1;
  t.newUserDelay = 5;
  Ticks(s, t, 6);
  // The prompt has timed out; the mouse has not moved.
  t.promptOpen = 0;
  EXPECT_EQ(HoverStep(s, t), HoverAction::kShowNewUser);
}

TEST(HoverStep, ADefinitionWordDoesNotAlsoGetTheNewUserHelp) {
  HoverState s;
  HoverTick t = Ready(2, 12);
  t.newUserPrompt = 1;
  t.textDelay = 3;
  t.newUserDelay = 5;
  auto shown = Ticks(s, t, 40, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, HoverAction::kShowDefinition);
  EXPECT_EQ(shown[0].first, 4);
}

TEST(HoverStep, MovingToAnotherWordClosesAndCountsAgain) {
  HoverState s;
  HoverTick t = Ready(3, 40);
  t.textDelay = 4;
  Ticks(s, t, 5);
  t.promptOpen = 1;
  t.word = 4;
  t.cell = 41;
  EXPECT_EQ(HoverStep(s, t), HoverAction::kClose);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.lastWord, 4);
  EXPECT_EQ(s.lastCell, 41);
  t.promptOpen = 0;
  auto shown = Ticks(s, t, 10);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 4);
}

TEST(HoverStep, ZeroDelayShowsAtTheSecondTick) {
  HoverState s;
  HoverTick t = Ready(1, 5);
  t.textDelay = 0;
  auto shown = Ticks(s, t, 10);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 2);
}

struct GateCase {
  const char* name;
  int visible, allowed, frame, text, newUser;
};

constexpr GateCase kGates[] = {
    {"Hidden", 0, 1, 1, 1, 1},
    {"PromptsHeldBack", 1, 0, 1, 1, 1},
    {"FrameNotActive", 1, 1, 0, 1, 1},
    {"BothPromptOptionsOff", 1, 1, 1, 0, 0},
};

class HoverGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(HoverGateTest, TicksAreIgnoredWhileNoPromptIsOpen) {
  const GateCase& g = GetParam();
  HoverState s;
  HoverTick t = Ready(3, 40);
  t.visible = g.visible;
  t.promptsAllowed = g.allowed;
  t.frameActive = g.frame;
  t.textPrompt = g.text;
  t.newUserPrompt = g.newUser;
  for (int i = 0; i < 40; ++i) EXPECT_EQ(HoverStep(s, t), HoverAction::kIgnore);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.lastWord, kNoHoverWord);
}

TEST_P(HoverGateTest, AnOpenPromptStillClosesWhenTheMouseMoves) {
  const GateCase& g = GetParam();
  HoverState s;
  s.lastWord = 3;
  s.lastCell = 40;
  s.count = 25;
  HoverTick t = Ready(kNoHoverWord, 99);
  t.promptOpen = 1;
  t.visible = g.visible;
  t.promptsAllowed = g.allowed;
  t.frameActive = g.frame;
  t.textPrompt = g.text;
  t.newUserPrompt = g.newUser;
  EXPECT_EQ(HoverStep(s, t), HoverAction::kClose);
  EXPECT_EQ(s.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Conditions, HoverGateTest, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST(HoverStep, OutsideTheWindowThereIsNoCellAndNoWord) {
  HoverState s;
  HoverTick t = Ready(3, kNoHoverCell);
  t.newUserPrompt = 1;
  t.newUserDelay = 2;
  t.inWindow = 0;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(HoverStep(s, t), HoverAction::kClose);
  EXPECT_EQ(s.lastCell, kNoHoverCell);
  EXPECT_EQ(s.lastWord, kNoHoverWord);
}

}  // namespace
