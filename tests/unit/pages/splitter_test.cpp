#include "pages/splitter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "pages_test_support.h"

namespace {

using pages_test::PageStoreTest;

constexpr int kU = 20;

// 800 x 560, u = 20, defaults X = 320, Y = 280, E = 420. Bars: vertical
// 320 ... 340 (full height), upper-left 260 ... 280 and lower-left
// 310 ... 330 (x 0 ... 340), right 420 ... 440 (x 340 ... 780).
class SplitterTest : public PageStoreTest {
 protected:
  explicit SplitterTest(int buttonRowWidth = 0) {
    if (buttonRowWidth) layout.SetButtonRow(1, buttonRowWidth, 5, 70);
    layout.Layout({0, 0, 800, 560}, kU, "Herb", 0);
  }
  PaneLayout layout;
};

struct HitCase {
  int x;
  int y;
  int mode;
  SplitterCursor cursor;
};

const HitCase kHitCases[] = {
    {325, 270, kDragJunction, SplitterCursor::kSizeAll},
    {339, 279, kDragJunction, SplitterCursor::kSizeAll},
    {325, 100, kDragVertical, SplitterCursor::kSizeWE},
    {320, 0, kDragVertical, SplitterCursor::kSizeWE},
    // The vertical bar wins where it crosses the lower-left bar.
    {325, 315, kDragVertical, SplitterCursor::kSizeWE},
    {100, 270, kDragLeft, SplitterCursor::kSizeNS},
    {0, 260, kDragLeft, SplitterCursor::kSizeNS},
    {100, 320, kDragLeft, SplitterCursor::kSizeNS},
    {500, 430, kDragRight, SplitterCursor::kSizeNS},
    {779, 420, kDragRight, SplitterCursor::kSizeNS},
    // Right and bottom edges are outside their bars.
    {340, 270, -1, SplitterCursor::kArrow},
    {100, 280, -1, SplitterCursor::kArrow},
    {500, 440, -1, SplitterCursor::kArrow},
    {780, 420, -1, SplitterCursor::kArrow},
    {100, 100, -1, SplitterCursor::kArrow},
    {600, 300, -1, SplitterCursor::kArrow},
};

TEST_F(SplitterTest, BarsGiveModesAndCursors) {
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    EXPECT_EQ(DragModeAt(layout.Panes(), c.x, c.y), c.mode);
    EXPECT_EQ(CursorAt(layout.Panes(), c.x, c.y), c.cursor);
    if (c.mode >= 0) {
      EXPECT_EQ(CursorForMode(c.mode), c.cursor);
    }
  }
}

struct Press {
  int x;
  int y;
};

// Whatever point of a bar is pressed, the confinement holds the splits to
// X in L + 4u ... R - 2u - W, Y in T + 5u ... B - 8u, E in T + 5u ... B - 6u.
void ExpectSplitRanges(const PaneLayout& layout, int buttonRowWidth) {
  const SplitPositions p = layout.Positions();
  for (Press at : {Press{325, 265}, Press{321, 279}, Press{338, 261}}) {
    SCOPED_TRACE(testing::Message() << "press " << at.x << "," << at.y);
    for (int mode : {kDragVertical, kDragLeft, kDragJunction}) {
      const Rect c = ConfinementRect(layout, mode, at.x, at.y);
      EXPECT_EQ(c.left - (at.x - p.x), 4 * kU);
      EXPECT_EQ(c.right - (at.x - p.x), 800 - 2 * kU - buttonRowWidth);
      EXPECT_EQ(c.top - (at.y - p.y), 5 * kU);
      EXPECT_EQ(c.bottom - (at.y - p.y), 560 - 8 * kU);
    }
  }
  for (Press at : {Press{500, 421}, Press{700, 439}}) {
    const Rect c = ConfinementRect(layout, kDragRight, at.x, at.y);
    EXPECT_EQ(c.top - (at.y - p.e), 5 * kU);
    EXPECT_EQ(c.bottom - (at.y - p.e), 560 - 6 * kU);
  }
}

TEST_F(SplitterTest, ConfinementKeepsTheSplitsInRange) { ExpectSplitRanges(layout, 0); }

class SplitterWithButtonRowTest : public SplitterTest {
 protected:
  SplitterWithButtonRowTest() : SplitterTest(120) {}
};

TEST_F(SplitterWithButtonRowTest, ConfinementLeavesRoomForTheButtonRow) {
  // The button row moves the right-hand panes down, not the bars pressed.
  ExpectSplitRanges(layout, 120);
}

TEST_F(SplitterTest, JunctionDragStopsAtTheTopLeftLimit) {
  SplitterDrag drag;
  ASSERT_TRUE(drag.Begin(layout, 330, 270));
  const Rect c = ConfinementRect(layout, drag.Mode(), 330, 270);
  drag.Move(layout, c.left, c.top);
  EXPECT_EQ(layout.Positions().x, 4 * kU);
  EXPECT_EQ(layout.Positions().y, 5 * kU);
}

TEST_F(SplitterTest, ConfinementOnATinyClientStillHoldsAPoint) {
  layout.Layout({0, 0, 60, 90}, kU, "Herb", 0);
  for (int mode : {kDragVertical, kDragLeft, kDragJunction, kDragRight}) {
    const Rect c = ConfinementRect(layout, mode, 5, 5);
    EXPECT_GT(c.right, c.left);
    EXPECT_GT(c.bottom, c.top);
  }
}

struct MoveCase {
  const char* name;
  Press press;
  Press moves[2];
  SplitPositions expected;
};

// Start: X = 320, Y = 280, E = 420. Two moves each, so a drag point that is
// not carried forward shows as a doubled step.
const MoveCase kMoveCases[] = {
    {"left bars move Y only", {100, 270}, {{150, 300}, {170, 290}}, {320, 300, 420}},
    {"vertical bar moves X only", {330, 100}, {{400, 150}, {390, 160}}, {380, 280, 420}},
    {"junction moves both", {330, 270}, {{300, 250}, {310, 240}}, {300, 250, 420}},
    {"right bar moves E only", {500, 430}, {{400, 440}, {450, 445}}, {320, 280, 435}},
    // x at or left of 0 leaves X, and the next move counts from the last
    // point taken.
    {"vertical bar ignores x <= 0", {330, 100}, {{0, 100}, {-5, 100}}, {320, 280, 420}},
    {"vertical bar after x <= 0", {330, 100}, {{-3, 100}, {30, 100}}, {20, 280, 420}},
};

class SplitterMoveTest : public SplitterTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SplitterMoveTest, MovesApplyPerMode) {
  const MoveCase& c = GetParam();
  SplitterDrag drag;
  ASSERT_TRUE(drag.Begin(layout, c.press.x, c.press.y));
  for (Press m : c.moves) drag.Move(layout, m.x, m.y);
  EXPECT_EQ(layout.Positions(), c.expected);
  // The panes follow the splits.
  const PaneSet& p = layout.Panes();
  EXPECT_EQ(p.caption.right, c.expected.x);
  EXPECT_EQ(p.hypertext.left, c.expected.x + kU);
  EXPECT_EQ(p.caption.top, c.expected.y);
  EXPECT_EQ(p.annotation.top, c.expected.e + kU);
  EXPECT_EQ(p.verticalBar.left, c.expected.x);
  EXPECT_EQ(p.rightBar.top, c.expected.e);
}

INSTANTIATE_TEST_SUITE_P(Modes, SplitterMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(SplitterTest, OnlyOneDragAtATime) {
  SplitterDrag drag;
  EXPECT_FALSE(drag.Begin(layout, 600, 300));
  EXPECT_FALSE(drag.Dragging());
  ASSERT_TRUE(drag.Begin(layout, 100, 270));
  EXPECT_FALSE(drag.Begin(layout, 330, 100));
  EXPECT_EQ(drag.Mode(), kDragLeft);
  drag.End();
  // Moves after the end change nothing.
  drag.Move(layout, 100, 350);
  EXPECT_EQ(layout.Positions().y, 280);
  EXPECT_TRUE(drag.Begin(layout, 330, 100));
  EXPECT_EQ(drag.Mode(), kDragVertical);
}

TEST_F(SplitterTest, OutlinesPerMode) {
  Rect out[kMaxDragOutlines];
  const PaneSet& p = layout.Panes();
  ASSERT_EQ(DragOutlines(layout, kDragRight, out), 2);
  EXPECT_EQ(out[0], p.hypertext);
  EXPECT_EQ(out[1], p.annotation);
  ASSERT_EQ(DragOutlines(layout, kDragLeft, out), 3);
  EXPECT_EQ(out[0], p.picture);
  EXPECT_EQ(out[1], p.caption);
  EXPECT_EQ(out[2], p.list);
  EXPECT_EQ(DragOutlines(layout, kDragVertical, out), 5);
  EXPECT_EQ(DragOutlines(layout, kDragJunction, out), 5);
  EXPECT_EQ(out[4], p.annotation);
}

TEST_F(SplitterWithButtonRowTest, OutlinesIncludeTheButtonRow) {
  Rect out[kMaxDragOutlines];
  ASSERT_EQ(DragOutlines(layout, kDragJunction, out), 6);
  EXPECT_EQ(out[5], layout.Panes().buttonRow);
  EXPECT_EQ(DragOutlines(layout, kDragLeft, out), 3);
}

TEST_F(SplitterWithButtonRowTest, ButtonRowStaysCentredWhileDragging) {
  SplitterDrag drag;
  ASSERT_TRUE(drag.Begin(layout, 330, 100));
  drag.Move(layout, 230, 100);
  const Rect& h = layout.Panes().hypertext;
  const Rect& b = layout.Panes().buttonRow;
  EXPECT_EQ(b.left, h.left + (h.right - h.left) / 2 - 60);
  EXPECT_EQ(b.right - b.left, 120);
}

}  // namespace
