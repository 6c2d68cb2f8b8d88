#include <gtest/gtest.h>

#include <vector>

#include "app/frame.h"

namespace {

std::vector<Point> Points(const FramePolyline& line) {
  return {line.points, line.points + line.count};
}

using P = std::vector<Point>;

TEST(PageAreaFrame, BevelFromTheCurrentTabsBottomToTheClientBottom) {
  // A 632 x 406 client with tabs ending at 29.
  PageAreaFrameLines lines = PageAreaFrameOf({0, 0, 632, 406}, 29);
  EXPECT_EQ(Points(lines.light), (P{{0, 406}, {0, 29}, {632, 29}}));
  EXPECT_EQ(Points(lines.dark), (P{{629, 30}, {629, 403}, {1, 403}}));
  EXPECT_EQ(Points(lines.black), (P{{630, 29}, {630, 404}, {0, 404}}));
}

TEST(PageAreaFrame, LinesLieOutsideThePageArea) {
  // The main window covers the page area; the bevel must show round it.
  const Rect client{0, 0, 800, 600};
  const int caption = 19;
  Rect area = PageAreaOf(client, caption);
  PageAreaFrameLines lines = PageAreaFrameOf(client, StripHeight(caption) + 1);
  auto inside = [&](Point p) {
    return area.Contains(p.x, p.y);
  };
  for (const FramePolyline* line : {&lines.light, &lines.dark, &lines.black})
    for (int i = 0; i < line->count; ++i) EXPECT_FALSE(inside(line->points[i])) << i;
  // The right-hand dark line runs just right of the page area, the bottom
  // one below it.
  EXPECT_EQ(lines.dark.points[0].x, area.right);
  EXPECT_GE(lines.dark.points[2].y, area.bottom);
}

TEST(TabShape, OtherTabsStopAtTheirBottom) {
  TabGeometry tab;
  tab.left = 83;
  tab.top = 4;
  tab.right = 163;
  tab.bottom = 29;
  TabShapeLines lines = TabShapeOf(tab, 0);
  EXPECT_EQ(Points(lines.fill),
            (P{{83, 29}, {83, 6}, {85, 4}, {161, 4}, {162, 6}, {162, 29}}));
  EXPECT_EQ(Points(lines.light), (P{{83, 29}, {83, 6}, {85, 4}, {161, 4}}));
  EXPECT_EQ(Points(lines.dark), (P{{161, 4}, {162, 6}, {162, 29}}));
  EXPECT_EQ(Points(lines.black), (P{{161, 4}, {163, 6}, {163, 29}}));
}

TEST(TabShape, TheCurrentTabCoversTheFrameLineBelowIt) {
  TabGeometry tab;
  tab.left = 2;
  tab.top = 4;
  tab.right = 82;
  tab.bottom = 29;
  TabShapeLines current = TabShapeOf(tab, 1);
  TabShapeLines other = TabShapeOf(tab, 0);
  EXPECT_EQ(current.fill.points[0], (Point{2, 31}));
  EXPECT_EQ(current.fill.points[5], (Point{81, 31}));
  // The fill runs down past the page-area frame line at the tab's bottom
  // (29) to the page area's top row (s + 2 = 30).
  EXPECT_GT(current.fill.points[0].y - 1, tab.bottom);
  // Only the fill differs: the edges are drawn alike.
  EXPECT_EQ(Points(current.light), Points(other.light));
  EXPECT_EQ(Points(current.dark), Points(other.dark));
  EXPECT_EQ(Points(current.black), Points(other.black));
}

}  // namespace
