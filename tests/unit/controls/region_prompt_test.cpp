#include "controls/prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = RegionPromptAction;

RegionPromptSample Still(int cell, int delay = 3) {
  RegionPromptSample s;
  s.visible = 1;
  s.promptsAllowed = 1;
  s.promptsOn = 1;
  s.cell = cell;
  s.inside = 1;
  s.delay = delay;
  s.hasText = 1;
  return s;
}

// The actions of a run of ticks, as letters: '.' none, 'o' open, 'c' close.
std::string Ticks(RegionPromptSlot* slot, const std::vector<RegionPromptSample>& ticks) {
  std::string out;
  for (const RegionPromptSample& t : ticks) {
    const Action a = RegionPromptTick(slot, t);
    out += a == Action::kOpen ? 'o' : a == Action::kClose ? 'c' : '.';
  }
  return out;
}

TEST(RegionPromptCellTest, TenPixelCellsWith256PerRow) {
  EXPECT_EQ(RegionPromptCell(0, 0), 0);
  EXPECT_EQ(RegionPromptCell(9, 9), 0);
  EXPECT_EQ(RegionPromptCell(10, 0), 1);
  EXPECT_EQ(RegionPromptCell(0, 10), 256);
  EXPECT_EQ(RegionPromptCell(123, 47), 4 * 256 + 12);
  // Left of or above the window the divisions go toward zero.
  EXPECT_EQ(RegionPromptCell(-9, -9), 0);
  EXPECT_EQ(RegionPromptCell(-15, 0), -1);
}

TEST(RegionPromptTest, OpensOnceWhenTheMouseHasRestedForTheDelay) {
  RegionPromptSlot slot;
  // The first tick finds the mouse in a new cell; the next three count.
  EXPECT_EQ(Ticks(&slot, std::vector<RegionPromptSample>(8, Still(40))), "c..o....");
}

// Leaving the region keeps the cell but closes and resets the count, so
// the rest counts again from the next tick inside.
TEST(RegionPromptTest, MovingToAnotherCellOrOutOfTheRegionStartsAgain) {
  RegionPromptSlot slot;
  RegionPromptSample outside = Still(41);
  outside.inside = 0;
  EXPECT_EQ(Ticks(&slot, {Still(40), Still(40), Still(41), Still(41), Still(41), Still(41), outside, outside,
                        Still(41), Still(41), Still(41), Still(41)}),
            "c.c..occ..o.");
}

TEST(RegionPromptTest, NothingCountsWhilePromptsCannotShow) {
  for (int which = 0; which < 3; ++which) {
    RegionPromptSlot slot;
    EXPECT_EQ(Ticks(&slot, {Still(7), Still(7)}), "c.");
    RegionPromptSample held = Still(7);
    if (which == 0) held.visible = 0;
    if (which == 1) held.promptsAllowed = 0;
    if (which == 2) held.promptsOn = 0;
    EXPECT_EQ(Ticks(&slot, {held, held, held, held}), "....") << which;
    EXPECT_EQ(slot.ticks, 1) << which;
    EXPECT_EQ(slot.cell, 7) << which;
    // Counting goes on where it stopped.
    EXPECT_EQ(Ticks(&slot, {Still(7), Still(7)}), ".o") << which;
  }
}

TEST(RegionPromptTest, APressClosesAndTheCountStartsFromAFreshCell) {
  RegionPromptSlot slot;
  EXPECT_EQ(Ticks(&slot, {Still(5), Still(5), Still(5)}), "c..");
  EXPECT_EQ(RegionPromptPress(&slot), Action::kClose);
  EXPECT_EQ(slot.cell, -1);
  EXPECT_EQ(slot.ticks, 0);
  EXPECT_EQ(Ticks(&slot, {Still(5), Still(5), Still(5), Still(5)}), "c..o");
  EXPECT_EQ(RegionPromptPress(nullptr), Action::kNone);
  EXPECT_EQ(RegionPromptTick(nullptr, Still(5)), Action::kNone);
}

TEST(RegionPromptTest, AnEmptyTextNeverOpens) {
  RegionPromptSlot slot;
  RegionPromptSample s = Still(9);
  s.hasText = 0;
  EXPECT_EQ(Ticks(&slot, std::vector<RegionPromptSample>(6, s)), "c.....");
}

TEST(RegionPromptTest, ADelayOfZeroOpensAtTheFirstStillTick) {
  for (int delay : {0, -5, 1}) {
    RegionPromptSlot slot;
    EXPECT_EQ(Ticks(&slot, std::vector<RegionPromptSample>(4, Still(3, delay))), "co..") << delay;
  }
}

TEST(RegionPromptTest, AVeryLongRestNeitherReopensNorOverflows) {
  RegionPromptSlot slot;
  RegionPromptSample s = Still(2, 2);
  EXPECT_EQ(Ticks(&slot, {s, s, s}), "c.o");
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(RegionPromptTick(&slot, s), Action::kNone);
  EXPECT_LE(slot.ticks, 3);
}

}  // namespace
