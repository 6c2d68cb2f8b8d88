// Button prompts counted in timer ticks: when a bar's or row's prompt
// opens and closes as the mouse rests, moves and leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/button_bar.h"

namespace {

// One tick of the script: where the mouse is. 'o' outside the window, '-'
// inside but on no button, a digit on that button.
struct Script {
  const char* name;
  int delay;
  int closeOffButton;
  const char* mouse;
  // What each tick does: '.' nothing, 'O' open, 'C' close.
  const char* actions;
};

class HoverScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(HoverScriptTest, OpensAndClosesOnTheRightTicks) {
  const Script& s = GetParam();
  PictureButtonHover hover;
  int open = 0;
  std::string got;
  for (const char* m = s.mouse; *m; ++m) {
    ButtonHoverSample sample;
    sample.inside = *m != 'o';
    sample.button = (*m >= '0' && *m <= '9') ? *m - '0' : -1;
    sample.promptOpen = open;
    sample.delay = s.delay;
    sample.closeOffButton = s.closeOffButton;
    switch (ButtonHoverTick(&hover, sample)) {
      case ButtonHoverAction::kNone: got += '.'; break;
      case ButtonHoverAction::kOpen: got += 'O'; open = 1; break;
      case ButtonHoverAction::kClose: got += 'C'; open = 0; break;
    }
  }
  EXPECT_EQ(got, s.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HoverScriptTest,
    ::testing::Values(
        // The first tick over a button only notes it: with delay 5 the
        // prompt opens on the sixth tick.
        Script{"DelayFiveOpensOnTheSixthTick", 5, 1, "1111111", ".....O."},
        // With delay 0, on the second.
        Script{"DelayZeroOpensOnTheSecondTick", 0, 1, "111", ".O."},
        // A negative delay counts as 0.
        Script{"NegativeDelayIsZero", -4, 1, "111", ".O."},
        // Moving to another button closes the prompt and starts again.
        Script{"AnotherButtonClosesAndRecounts", 2, 1, "1112222", "..OC.O."},
        // Moving to another button before the delay: counting starts over.
        Script{"MovingOnRestartsTheCount", 3, 1, "11222233", ".....OC."},
        // Leaving the window closes the prompt.
        Script{"LeavingTheWindowCloses", 1, 1, "11oo", ".OC."},
        // The bar closes its prompt between buttons; a row does not.
        Script{"BarClosesBetweenButtons", 1, 1, "11-1", ".OC."},
        Script{"RowKeepsItBetweenButtons", 1, 0, "11-1", ".O.."},
        // One prompt per rest: once it has gone (its time ran out, a click
        // closed it) it does not come straight back.
        Script{"OnePromptPerRest", 1, 1, "11111111", ".O......"},
        // Coming back after leaving shows it again after the delay.
        Script{"ComingBackShowsItAgain", 1, 1, "11o11", ".OC.O"},
        // Outside with nothing open: nothing to do.
        Script{"OutsideWithNothingOpen", 1, 1, "ooo", "..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonHoverTickTest, APromptClosedElsewhereIsNotReopenedDuringTheRest) {
  PictureButtonHover hover;
  ButtonHoverSample s;
  s.inside = 1;
  s.button = 0;
  s.delay = 1;
  s.closeOffButton = 1;
  EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kNone);
  EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kOpen);
  // A newer prompt replaced it, or it timed out: promptOpen is 0 again.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kNone);
}

TEST(ButtonHoverTickTest, AnOpenPromptIsNotOpenedTwice) {
  PictureButtonHover hover;
  ButtonHoverSample s;
  s.inside = 1;
  s.button = 3;
  s.delay = 0;
  s.promptOpen = 1;  // a prompt of this bar from an earlier rest still shows
  EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kClose);
  s.promptOpen = 0;
  EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kOpen);
  EXPECT_EQ(hover.hovered, 3);
}

TEST(ButtonHoverTickTest, AVeryLongRestDoesNotOverflowTheCount) {
  PictureButtonHover hover;
  hover.hovered = 2;
  hover.ticks = 2147483647;
  hover.shown = 1;
  ButtonHoverSample s;
  s.inside = 1;
  s.button = 2;
  s.delay = 5;
  EXPECT_EQ(ButtonHoverTick(&hover, s), ButtonHoverAction::kNone);
  EXPECT_EQ(hover.ticks, 2147483647);
}

TEST(ButtonHoverTickTest, NoStateDoesNothing) {
  ButtonHoverSample s;
  s.inside = 1;
  s.button = 0;
  EXPECT_EQ(ButtonHoverTick(nullptr, s), ButtonHoverAction::kNone);
}

}  // namespace
