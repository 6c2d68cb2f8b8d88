#include <gtest/gtest.h>

#include <string>

#include "app/test_queries.h"
#include "app/frame.h"

namespace {

// A 19-pixel caption gives a strip of 28; "X" 8 pixels wide gives tabs of 80.
constexpr TabMetrics kWide{28, 80, 1280};

struct Page {
  int id;
  const char* label;
  int labelWidth;
};

// The six pages in creation order with label widths as a system font gives.
constexpr Page kSixPages[] = {{2000, "Herbs", 35},  {2001, "Products", 56}, {2002, "Components", 70},
                              {2003, "Search", 42}, {2004, "NutriBead", 63}, {2005, "Dictionary", 66}};

void AddAll(TabTable& table, const TabMetrics& metrics) {
  for (const Page& p : kSixPages) ASSERT_GE(table.Add(p.id, p.label, p.labelWidth, metrics), 0);
}

TEST(TabTableAdd, StandardWidthTabsOnePixelApartFromTheLeft) {
  TabTable table;
  AddAll(table, kWide);
  ASSERT_EQ(table.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    const TabGeometry& g = table.Get(i)->geometry;
    SCOPED_TRACE(i);
    EXPECT_EQ(g.left, 2 + i * 81);
    EXPECT_EQ(g.right, g.left + 80);
    EXPECT_EQ(g.top, 4);
    EXPECT_EQ(g.bottom, 29);  // s + 1
    EXPECT_EQ(g.labelY, 7);   // top + 3
    EXPECT_EQ(g.labelWidth, kSixPages[i].labelWidth);
    // Centred by integer halves: left + 40 - width / 2.
    EXPECT_EQ(g.labelX, g.left + 40 - kSixPages[i].labelWidth / 2);
    EXPECT_EQ(table.Get(i)->id, kSixPages[i].id);
    EXPECT_STREQ(table.Get(i)->label, kSixPages[i].label);
  }
}

TEST(TabTableAdd, ALabelWiderThanTheStandardWidthWidensItsTab) {
  TabTable table;
  // 79 + 8 fits no 80-pixel tab: the tab is 87 wide, and the next follows it.
  table.Add(1, "Components", 79, kWide);
  table.Add(2, "Herbs", 35, kWide);
  table.Add(3, "Wide", 72, kWide);  // 72 + 8 = 80: the standard width still
  EXPECT_EQ(table.Get(0)->geometry.right, 2 + 87);
  EXPECT_EQ(table.Get(0)->geometry.labelX, 2 + 87 / 2 - 79 / 2);
  EXPECT_EQ(table.Get(1)->geometry.left, 90);
  EXPECT_EQ(table.Get(1)->geometry.right, 170);
  EXPECT_EQ(table.Get(2)->geometry.right, 171 + 80);
}

TEST(TabTableAdd, TabsPastTheScreenAreLaidOutByLabelWidth) {
  // 2 + 6 x 81 = 488 pixels of standard tabs do not fit a 380-pixel screen.
  TabTable table;
  const TabMetrics narrow{28, 80, 380};
  AddAll(table, narrow);
  int left = 2;
  for (int i = 0; i < 6; ++i) {
    const TabGeometry& g = table.Get(i)->geometry;
    SCOPED_TRACE(i);
    EXPECT_EQ(g.left, left);
    EXPECT_EQ(g.right, left + kSixPages[i].labelWidth + 8);
    EXPECT_EQ(g.labelX, g.left + (g.right - g.left) / 2 - kSixPages[i].labelWidth / 2);
    EXPECT_EQ(g.top, 4);
    EXPECT_EQ(g.bottom, 29);
    EXPECT_EQ(g.labelY, 7);
    left = g.right + 1;
  }
}

TEST(TabTableAdd, ReachingTheScreenEdgeExactlyKeepsStandardWidths) {
  TabTable table;
  // Tab 4 ends at 2 + 3 x 81 + 80 = 325; tab 5 would end at 406.
  const TabMetrics edge{28, 80, 325};
  for (int i = 0; i < 4; ++i)
    table.Add(kSixPages[i].id, kSixPages[i].label, kSixPages[i].labelWidth, edge);
  EXPECT_EQ(table.Get(3)->geometry.right, 325);
  EXPECT_EQ(table.Get(0)->geometry.right, 82);
  table.Add(kSixPages[4].id, kSixPages[4].label, kSixPages[4].labelWidth, edge);
  EXPECT_EQ(table.Get(0)->geometry.right, 2 + 35 + 8);
}

TEST(TabTableAdd, ATabAfterALabelLayoutStartsAtTheStandardWidthAgain) {
  TabTable table;
  const TabMetrics metrics{28, 80, 170};
  table.Add(1, "a", 10, metrics);  // 2 .. 82
  table.Add(2, "b", 12, metrics);  // 83 .. 163
  table.Add(3, "c", 14, metrics);  // 164 .. 244: past 170, all by label
  EXPECT_EQ(table.Get(2)->geometry.left, 2 + 18 + 1 + 20 + 1);
  EXPECT_EQ(table.Get(2)->geometry.right, 42 + 22);
  // The next one is of standard width after the narrow ones and fits.
  table.Add(4, "d", 16, metrics);
  EXPECT_EQ(table.Get(3)->geometry.left, 65);
  EXPECT_EQ(table.Get(3)->geometry.right, 145);
}

TEST(TabTableAdd, FullTableRefusesTheSixteenth) {
  TabTable table;
  for (int i = 0; i < TabTable::kMaxTabs; ++i) EXPECT_EQ(table.Add(100 + i, "t", 5, kWide), i);
  EXPECT_EQ(table.Add(999, "late", 20, kWide), -1);
  EXPECT_EQ(table.Count(), TabTable::kMaxTabs);
  EXPECT_EQ(table.Find(999), TabTable::kMaxTabs);
}

TEST(TabTableAdd, LabelIsAnOwnedCopyCutToItsBuffer) {
  TabTable table;
  std::string label(200, 'L');
  char shortLabel[] = "Herbs";
  table.Add(1, label.c_str(), 30, kWide);
  table.Add(2, shortLabel, 30, kWide);
  table.Add(3, nullptr, 0, kWide);
  shortLabel[0] = 'X';
  EXPECT_EQ(std::string(table.Get(0)->label), std::string(TabTable::kLabelSize - 1, 'L'));
  EXPECT_STREQ(table.Get(1)->label, "Herbs");
  EXPECT_STREQ(table.Get(2)->label, "");
}

TEST(TabTableFind, FirstTabWithTheIdOrTheCount) {
  TabTable table;
  const Page withoutProducts[] = {{2000, "Herbs", 35}, {2002, "Components", 70},
                                  {2003, "Search", 42}, {2005, "Dictionary", 66}};
  for (const Page& p : withoutProducts) table.Add(p.id, p.label, p.labelWidth, kWide);
  table.Add(2003, "Again", 30, kWide);
  EXPECT_EQ(table.Find(2000), 0);
  EXPECT_EQ(table.Find(2002), 1);
  EXPECT_EQ(table.Find(2003), 2);
  EXPECT_EQ(table.Find(2005), 3);
  EXPECT_EQ(table.Find(2001), 5);
  EXPECT_EQ(table.Find(2004), 5);
  EXPECT_EQ(TabTable().Find(2000), 0);
}

struct HitCase {
  int x, y, expected;
};

class TabTableAt : public ::testing::TestWithParam<HitCase> {};

TEST_P(TabTableAt, LeftAndTopInsideRightAndBottomOutside) {
  TabTable table;
  AddAll(table, kWide);  // tab 0: 2 .. 82, tab 1: 83 .. 163; rows 4 .. 29
  EXPECT_EQ(table.At(GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, TabTableAt,
                         ::testing::Values(HitCase{2, 4, 0}, HitCase{81, 28, 0}, HitCase{82, 10, -1},
                                           HitCase{83, 10, 1}, HitCase{1, 10, -1}, HitCase{40, 3, -1},
                                           HitCase{40, 29, -1}, HitCase{407, 10, 5},
                                           HitCase{487, 10, -1}, HitCase{-5, -5, -1}));

TEST(TabTableCurrent, OnlyATabCanBecomeCurrent) {
  TabTable table;
  EXPECT_EQ(table.SetCurrent(0), 0);
  AddAll(table, kWide);
  EXPECT_EQ(table.Current(), 0);
  EXPECT_EQ(table.SetCurrent(5), 1);
  EXPECT_EQ(table.Current(), 5);
  // FindTab's "none" (the count) and negative indexes leave it alone.
  EXPECT_EQ(table.SetCurrent(table.Find(4242)), 0);
  EXPECT_EQ(table.SetCurrent(-1), 0);
  EXPECT_EQ(table.Current(), 5);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Current(), 0);
  EXPECT_EQ(table.Get(0), nullptr);
  EXPECT_EQ(table.At(10, 10), -1);
}

TEST(TabFieldAnswers, CountCurrentIdAndRectangle) {
  TabTable table;
  EXPECT_EQ(TabFieldOf(table, 0, kTabFieldCount), 0);
  EXPECT_EQ(TabFieldOf(table, 0, kTabFieldCurrent), -1);
  EXPECT_EQ(TabFieldOf(table, 0, kTabFieldId), -1);
  AddAll(table, kWide);
  table.SetCurrent(2);
  EXPECT_EQ(TabFieldOf(table, 99, kTabFieldCount), 6);
  EXPECT_EQ(TabFieldOf(table, 99, kTabFieldCurrent), 2);
  EXPECT_EQ(TabFieldOf(table, 1, kTabFieldId), 2001);
  EXPECT_EQ(TabFieldOf(table, 1, kTabFieldLeft), 83);
  EXPECT_EQ(TabFieldOf(table, 1, kTabFieldTop), 4);
  EXPECT_EQ(TabFieldOf(table, 1, kTabFieldRight), 163);
  EXPECT_EQ(TabFieldOf(table, 1, kTabFieldBottom), 29);
  EXPECT_EQ(TabFieldOf(table, 6, kTabFieldId), -1);
  EXPECT_EQ(TabFieldOf(table, -1, kTabFieldLeft), -1);
  EXPECT_EQ(TabFieldOf(table, 1, 7), -1);
  EXPECT_EQ(TabFieldOf(table, 1, -3), -1);
}

}  // namespace
