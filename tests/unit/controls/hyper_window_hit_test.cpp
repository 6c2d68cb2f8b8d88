// Hit-testing of hyperword boxes in document coordinates: the filters of the
// cursor, the clicks, the definitions and the menu, the box edges, and the
// boxes a scrolled paint pass records.
#include "controls/hyper_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "hypertext/layout_test_support.h"

namespace {

void AddWord(HyperDocument& d, const char* text, char type, int left, int top, int right, int bottom) {
  HyperWord& w = d.hyperWords[d.hyperWordCount++];
  std::strncpy(w.text, text, sizeof w.text - 1);
  w.type = type;
  w.left = left;
  w.top = top;
  w.right = right;
  w.bottom = bottom;
}

TEST(ToDocument, AddsTheLinesScrolledAway) {
  Point p = ToDocument(15, 7, 10, 12);
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 127);
  EXPECT_EQ(ToDocument(3, 4, 0, 12).y, 4);
}

TEST(ToDocument, HugeScrollPositionDoesNotWrap) {
  EXPECT_GT(ToDocument(0, 0, 0x7FFFFFFF, 0x7FFF).y, 0);
  EXPECT_LT(ToDocument(0, 0, -0x7FFFFFFF, 0x7FFF).y, 0);
}

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWord(doc, "ginseng", 'H', 10, 0, 50, 12);
    AddWord(doc, "tonic", 'i', 60, 0, 90, 12);
    AddWord(doc, "adaptogen", 'A', 10, 12, 70, 24);
    AddWord(doc, "fever", 'I', 10, 12, 40, 24);  // overlaps the one before
    AddWord(doc, "odd", '~', 100, 0, 130, 12);
  }
  int Hit(int x, int y, HitKind kind) { return HitHyperWord(doc, Point{x, y}, kind); }
  HyperDocument doc;
};

TEST_F(HitTest, BoxHoldsItsLeftAndTopButNotItsRightAndBottom) {
  EXPECT_EQ(Hit(10, 0, HitKind::kAny), 0);
  EXPECT_EQ(Hit(49, 11, HitKind::kAny), 0);
  EXPECT_EQ(Hit(50, 5, HitKind::kAny), -1);
  EXPECT_EQ(Hit(9, 5, HitKind::kAny), -1);
  EXPECT_EQ(Hit(20, 12, HitKind::kAny), 2);  // the bottom edge belongs to the next line
}

TEST_F(HitTest, FirstRecordedWordWins) { EXPECT_EQ(Hit(20, 15, HitKind::kAny), 2); }

TEST_F(HitTest, DefinitionsComeFromUpperCaseIAndAOnly) {
  EXPECT_EQ(Hit(70, 5, HitKind::kDefinition), -1);  // lower-case i
  EXPECT_EQ(Hit(20, 5, HitKind::kDefinition), -1);  // H
  EXPECT_EQ(Hit(20, 15, HitKind::kDefinition), 2);
  EXPECT_EQ(Hit(65, 15, HitKind::kDefinition), 2);
}

TEST_F(HitTest, MarkupTypesAreNeverClickable) {
  EXPECT_EQ(Hit(110, 5, HitKind::kClickable), -1);
  EXPECT_EQ(Hit(110, 5, HitKind::kAny), 4);
  EXPECT_EQ(Hit(70, 5, HitKind::kClickable), 1);
}

TEST_F(HitTest, CountBeyondTheTableIsBounded) {
  doc.hyperWordCount = 60000;
  EXPECT_EQ(Hit(-5, -5, HitKind::kAny), -1);
}

TEST(MenuWordType, UpperCaseVHIAOnly) {
  for (char c : {'V', 'H', 'I', 'A'}) EXPECT_TRUE(IsMenuWordType(c)) << c;
  for (char c : {'v', 'h', 'i', 'a', 'R', 'r', '~', '_', '\0'}) EXPECT_FALSE(IsMenuWordType(c)) << c;
}

using layout_test::LayoutTest;
using layout_test::Screen;

class ScrolledHitTest : public LayoutTest {};

// A paint pass at scroll position 10 records boxes from line 8 on, in
// document coordinates; the window's point of a word's top left on the
// screen, moved by the scrolled lines, finds it.
TEST_F(ScrolledHitTest, ClientPointOfAScrolledWordFindsIt) {
  std::string text = "title \n";
  for (int i = 1; i < 40; ++i) text += "line \\Iword" + std::to_string(i) + " here \n";
  text += " \n";
  RecordingSurface screen(Screen(600, 120));
  ASSERT_EQ(doc.SetText(text.c_str()), 1);
  ASSERT_EQ(LayoutText(screen, doc, 1), 1);
  screen.config.scrollPos = 10;
  ASSERT_EQ(LayoutText(screen, doc, 0), 1);
  ASSERT_GT(doc.hyperWordCount, 0);
  EXPECT_STREQ(doc.hyperWords[0].text, "word8");

  const int lh = doc.lineHeight;
  const HyperWord& w12 = doc.hyperWords[4];
  ASSERT_STREQ(w12.text, "word12");
  // Line 12 is the third line shown in the window.
  Point p = ToDocument(w12.left + 1, 2 * lh + 1, 10, lh);
  EXPECT_EQ(HitHyperWord(doc, p, HitKind::kDefinition), 4);
  EXPECT_EQ(HitHyperWord(doc, ToDocument(w12.left + 1, 2 * lh + 1, 0, lh), HitKind::kAny), -1);
}

}  // namespace
