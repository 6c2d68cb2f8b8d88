// Line scrolling: each scroll-bar request against the bar's range and page.
#include "controls/hyper_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScrollCase {
  const char* name;
  int position;
  int max;
  int page;
  ScrollRequest request;
  int thumb;
  int expected;
  ScrollRedraw redraw;
};

// 50 lines with a page of 20: max 49, the last position is 30.
constexpr ScrollCase kCases[] = {
    {"LineDownReachesTheLastPosition", 29, 49, 20, ScrollRequest::kLineDown, 0, 30,
     ScrollRedraw::kLineUp},
    {"LineDownAtTheLastPositionDoesNothing", 30, 49, 20, ScrollRequest::kLineDown, 0, 30,
     ScrollRedraw::kNothing},
    {"BottomGoesToTheLastPosition", 3, 49, 20, ScrollRequest::kBottom, 0, 30, ScrollRedraw::kAll},
    {"LineUpFromTheLastPosition", 30, 49, 20, ScrollRequest::kLineUp, 0, 29, ScrollRedraw::kLineDown},
    {"LineUpAtTheTopDoesNothing", 0, 49, 20, ScrollRequest::kLineUp, 0, 0, ScrollRedraw::kNothing},
    {"LineUpBeyondTheLastPositionDoesNothing", 35, 49, 20, ScrollRequest::kLineUp, 0, 30,
     ScrollRedraw::kNothing},
    {"PageDownMovesAPage", 5, 49, 20, ScrollRequest::kPageDown, 0, 25, ScrollRedraw::kAll},
    {"PageDownStopsAtTheLastPosition", 20, 49, 20, ScrollRequest::kPageDown, 0, 30, ScrollRedraw::kAll},
    {"PageDownAtTheLastPositionDoesNothing", 30, 49, 20, ScrollRequest::kPageDown, 0, 30,
     ScrollRedraw::kNothing},
    {"PageUpMovesAPage", 27, 49, 20, ScrollRequest::kPageUp, 0, 7, ScrollRedraw::kAll},
    {"PageUpStopsAtTheTop", 12, 49, 20, ScrollRequest::kPageUp, 0, 0, ScrollRedraw::kAll},
    {"TopGoesToZero", 17, 49, 20, ScrollRequest::kTop, 0, 0, ScrollRedraw::kAll},
    {"ThumbPositionIsTaken", 0, 49, 20, ScrollRequest::kThumbPosition, 12, 12, ScrollRedraw::kAll},
    {"ThumbTrackingIsTaken", 4, 49, 20, ScrollRequest::kThumbTrack, 22, 22, ScrollRedraw::kAll},
    {"ThumbBeyondTheLastPositionIsClamped", 0, 49, 20, ScrollRequest::kThumbPosition, 44, 30,
     ScrollRedraw::kAll},
    {"ThumbIsReadAsSigned16Bits", 9, 49, 20, ScrollRequest::kThumbPosition, 0xFFFF, 0,
     ScrollRedraw::kAll},
    {"EndOfScrollDoesNothing", 9, 49, 20, ScrollRequest::kEndScroll, 0, 9, ScrollRedraw::kNothing},
    // A text that fits: the bar has range 0 ... 0 and page 0.
    {"FittingTextDoesNotMoveDown", 0, 0, 0, ScrollRequest::kLineDown, 0, 0, ScrollRedraw::kNothing},
    {"FittingTextBottomStaysAtZero", 0, 0, 0, ScrollRequest::kBottom, 0, 0, ScrollRedraw::kAll},
    {"FittingTextPageDownStaysAtZero", 0, 0, 0, ScrollRequest::kPageDown, 0, 0, ScrollRedraw::kAll},
};

class ScrollStepTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollStepTest, MovesByTheRequestWithinTheRange) {
  const ScrollCase& c = GetParam();
  ScrollBarState bar{c.position, c.max, c.page};
  ScrollStepResult r = ScrollStep(bar, c.request, c.thumb);
  EXPECT_EQ(r.position, c.expected);
  EXPECT_EQ(r.redraw, c.redraw);
}

INSTANTIATE_TEST_SUITE_P(Requests, ScrollStepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                           return info.param.name;
                         });

TEST(ScrollStep, TheEdgeCaseSequenceOfFiftyLines) {
  ScrollBarState bar{29, 49, 20};
  const ScrollRequest steps[] = {ScrollRequest::kLineDown, ScrollRequest::kLineDown,
                                 ScrollRequest::kBottom, ScrollRequest::kLineUp};
  const int expected[] = {30, 30, 30, 29};
  for (int i = 0; i < 4; ++i) {
    bar.position = ScrollStep(bar, steps[i], 0).position;
    EXPECT_EQ(bar.position, expected[i]) << "step " << i;
  }
}

TEST(ScrollStep, LastPositionIsMaxPlusOneMinusPage) {
  EXPECT_EQ(LastScrollPosition(ScrollBarState{0, 49, 20}), 30);
  EXPECT_EQ(LastScrollPosition(ScrollBarState{0, 0, 0}), 1);
}

TEST(ScrollStep, DamagedBarValuesStayInRange) {
  // A page larger than the range leaves nothing to scroll.
  ScrollStepResult r = ScrollStep(ScrollBarState{5, 10, 40}, ScrollRequest::kBottom, 0);
  EXPECT_EQ(r.position, 0);
  r = ScrollStep(ScrollBarState{-4, 49, 20}, ScrollRequest::kEndScroll, 0);
  EXPECT_EQ(r.position, 0);
}

}  // namespace

namespace {

struct WheelCase {
  const char* name;
  int position;
  int rest;
  int delta;
  int linesPerNotch;
  int expected;
  int expectedRest;
};

// 50 lines with a page of 20 (the last position is 30), three lines a notch
// unless the case says otherwise; a positive delta turns towards the start.
constexpr WheelCase kWheelCases[] = {
    {"OneNotchTowardsTheEndMovesThreeLines", 10, 0, -120, 3, 13, 0},
    {"OneNotchTowardsTheStartMovesThreeLines", 10, 0, 120, 3, 7, 0},
    {"TwoNotchesAtOnce", 10, 0, -240, 3, 16, 0},
    {"APartNotchWaitsForTheRest", 10, 0, -60, 3, 10, -60},
    {"TheRestCompletesANotch", 10, -60, -60, 3, 13, 0},
    {"TurningBackDropsTheRest", 10, -90, 60, 3, 10, 60},
    {"StopsAtTheLastPosition", 29, 0, -120, 3, 30, 0},
    {"StopsAtTheStart", 1, 0, 120, 3, 0, 0},
    {"PageSettingMovesAPage", 5, 0, -120, 0, 25, 0},
    {"AHugeDeltaStaysInRange", 10, 0, -32768, 3, 30, -8},
};

class WheelStepTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelStepTest, MovesByWholeNotchesWithinTheRange) {
  const WheelCase& c = GetParam();
  ScrollBarState bar{c.position, 49, 20};
  const WheelStepResult r = WheelStep(bar, c.rest, c.delta, c.linesPerNotch);
  EXPECT_EQ(r.step.position, c.expected);
  EXPECT_EQ(r.rest, c.expectedRest);
  EXPECT_EQ(r.step.redraw, c.expected != c.position ? ScrollRedraw::kAll : ScrollRedraw::kNothing);
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelStepTest, ::testing::ValuesIn(kWheelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelStep, TextThatFitsItsWindowDoesNotMove) {
  ScrollBarState bar{0, 0, 0};
  EXPECT_EQ(WheelStep(bar, 0, -120, 3).step.position, 0);
}

}  // namespace
