#include "pages/pane_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PaneBasis Basis(int right, int bottom, int u, int buttonRow = 0, int width = 0) {
  PaneBasis b;
  b.client = {0, 0, right, bottom};
  b.u = u;
  b.hasButtonRow = buttonRow;
  b.buttonRowWidth = width;
  b.buttonRowTop = u / 2;
  b.buttonRowBottom = u / 2 + 3 * u;
  return b;
}

TEST(PaneGeometry, EveryRectangleOfTheTable) {
  // u = 19 makes 3u/2 = 28 (truncated), so a rounding slip shows.
  const PaneBasis b = Basis(800, 560, 19);
  const PaneSet s = ComputePanes(b, {320, 280, 427});
  EXPECT_EQ(s.picture, (Rect{19, 38, 320, 261}));
  EXPECT_EQ(s.caption, (Rect{19, 280, 320, 308}));
  EXPECT_EQ(s.list, (Rect{19, 327, 320, 503}));
  EXPECT_EQ(s.hypertext, (Rect{339, 38, 781, 427}));
  EXPECT_EQ(s.annotation, (Rect{339, 446, 781, 503}));
  EXPECT_EQ(s.verticalBar, (Rect{320, 0, 339, 560}));
  EXPECT_EQ(s.upperLeftBar, (Rect{0, 261, 339, 280}));
  EXPECT_EQ(s.lowerLeftBar, (Rect{0, 308, 339, 327}));
  EXPECT_EQ(s.rightBar, (Rect{339, 427, 781, 446}));
}

TEST(PaneGeometry, ClientOffsetMovesEveryEdgeThatDependsOnIt) {
  PaneBasis b = Basis(800, 560, 20);
  b.client = {10, 30, 810, 590};
  const PaneSet s = ComputePanes(b, {330, 300, 450});
  EXPECT_EQ(s.picture.left, 30);
  EXPECT_EQ(s.picture.top, 70);
  EXPECT_EQ(s.hypertext.top, 70);
  EXPECT_EQ(s.hypertext.right, 790);
  EXPECT_EQ(s.list.bottom, 530);
  EXPECT_EQ(s.verticalBar.top, 30);
  EXPECT_EQ(s.verticalBar.bottom, 590);
  EXPECT_EQ(s.upperLeftBar.left, 10);
}

TEST(PaneGeometry, ButtonRowLowersTheRightPanesAndIsCentred) {
  const PaneBasis without = Basis(800, 560, 20);
  const PaneBasis with = Basis(800, 560, 20, 1, 101);
  EXPECT_EQ(RightPaneTop(without), 40);
  EXPECT_EQ(RightPaneTop(with), 80);
  const PaneSet s = ComputePanes(with, {320, 280, 400});
  EXPECT_EQ(s.hypertext.top, 80);
  // Hypertext pane 340 ... 780: centre 560; width 101 gives 560 - 50.
  EXPECT_EQ(s.buttonRow, (Rect{510, 10, 611, 70}));
}

TEST(PaneGeometry, ButtonRowCentreTruncatesTowardZero) {
  // An odd pane width: centre = 3 + 7 / 2 = 6.
  EXPECT_EQ(CentredButtonRow({3, 0, 10, 5}, 4, 1, 2), (Rect{4, 1, 8, 2}));
  // A pane pushed left of the window: (-9 - -20) / 2 = 5, centre -15;
  // width 3 gives -15 - 1.
  EXPECT_EQ(CentredButtonRow({-20, 0, -9, 5}, 3, 0, 1), (Rect{-16, 0, -13, 1}));
}

TEST(PaneGeometry, BarsAbutTheirPanes) {
  const PaneBasis b = Basis(1024, 700, 18);
  for (SplitPositions p : {SplitPositions{200, 300, 500}, SplitPositions{700, 120, 90}}) {
    const PaneSet s = ComputePanes(b, p);
    EXPECT_EQ(s.verticalBar.left, s.list.right);
    EXPECT_EQ(s.verticalBar.right, s.hypertext.left);
    EXPECT_EQ(s.upperLeftBar.top, s.picture.bottom);
    EXPECT_EQ(s.upperLeftBar.bottom, s.caption.top);
    EXPECT_EQ(s.lowerLeftBar.top, s.caption.bottom);
    EXPECT_EQ(s.lowerLeftBar.bottom, s.list.top);
    EXPECT_EQ(s.rightBar.top, s.hypertext.bottom);
    EXPECT_EQ(s.rightBar.bottom, s.annotation.top);
  }
}

TEST(Rect, ContainsKeepsRightAndBottomOutside) {
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(r.Contains(10, 20));
  EXPECT_TRUE(r.Contains(29, 39));
  EXPECT_FALSE(r.Contains(30, 25));
  EXPECT_FALSE(r.Contains(15, 40));
  EXPECT_FALSE(r.Contains(9, 25));
  EXPECT_FALSE(Rect{}.Contains(0, 0));
}

TEST(PlacePicture, ScalesByTheTighterRatioAndCentres) {
  struct Case {
    const char* name;
    int bw, bh;
    Rect dest;
    int stretched;
  } cases[] = {
      // Smaller than the 200 x 100 pane: unscaled, centred.
      {"smaller", 50, 20, {75, 40, 125, 60}, 0},
      // Wider only: scaled by 200/400 = 0.5, the height kept in proportion.
      {"wider", 400, 80, {0, 30, 200, 70}, 1},
      // Taller only: scaled by 100/300.
      {"taller", 60, 300, {90, 0, 110, 100}, 1},
      // Both larger: the smaller ratio wins (100/250 = 0.4 against 0.5).
      {"both", 400, 250, {20, 0, 180, 100}, 1},
      // Exactly the pane: drawn as it is.
      {"same", 200, 100, {0, 0, 200, 100}, 0},
  };
  for (const Case& c : cases) {
    PicturePlacement p = PlacePicture({0, 0, 200, 100}, c.bw, c.bh);
    EXPECT_EQ(p.dest, c.dest) << c.name;
    EXPECT_EQ(p.stretched, c.stretched) << c.name;
  }
}

TEST(PlacePicture, AnEmptyPaneOrPictureDrawsNothingVisible) {
  PicturePlacement p = PlacePicture({10, 10, 10, 10}, 50, 50);
  EXPECT_EQ(p.dest.Width(), 0);
  EXPECT_EQ(p.dest.Height(), 0);
  p = PlacePicture({0, 0, 100, 100}, 0, 0);
  EXPECT_EQ(p.dest.Width(), 0);
  p = PlacePicture({0, 0, -5, 100}, 30, 30);
  EXPECT_EQ(p.dest.Width(), 0);
}

}  // namespace

namespace {

struct FocusCase {
  const char* name;
  int takes[3];
  int current;
  int backwards;
  int expected;
};

constexpr FocusCase kFocusCases[] = {
    {"ListToText", {1, 1, 1}, 0, 0, 1},
    {"TextToEditor", {1, 1, 1}, 1, 0, 2},
    {"EditorRoundToList", {1, 1, 1}, 2, 0, 0},
    {"BackFromListRoundToEditor", {1, 1, 1}, 0, 1, 2},
    {"BackFromTextToList", {1, 1, 1}, 1, 1, 0},
    {"AHiddenPaneIsPassed", {1, 0, 1}, 0, 0, 2},
    {"FromNoneTheFirst", {1, 1, 1}, -1, 0, 0},
    {"FromNoneBackwardsTheLast", {1, 1, 1}, -1, 1, 2},
    {"OnlyTheCurrentTakesIt", {0, 1, 0}, 1, 0, 1},
    {"NoneTakesIt", {0, 0, 0}, 1, 0, -1},
};

class NextFocusPaneTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(NextFocusPaneTest, GoesRoundThePanesThatTakeTheFocus) {
  const FocusCase& c = GetParam();
  EXPECT_EQ(NextFocusPane(c.takes, 3, c.current, c.backwards), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Panes, NextFocusPaneTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
