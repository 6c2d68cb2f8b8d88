// The abacus: its geometry, the rest positions, clicks on lower and upper
// beads with the touching-run rules, the rod values it writes and replays,
// the column a click repaints, and the shapes it is painted with.
#include "calculator/abacus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/settings.h"
#include "test_support/temp_folder.h"

namespace {

// A pane 280 x 110: upper deck 27 high (20 ... 47), beam 47 ... 51, lower
// deck 51 ... 130; rods 40 apart, beads 4 in from a rod's left, 10 high.
const Rect kPane{10, 20, 290, 130};

class AbacusBeadsTest : public ::testing::Test {
 protected:
  // The lower beads of a rod at the beam, judged from the rectangles alone:
  // the run of beads stacked under the beam from bead 4 down.
  int BeadsAtBeam(const Abacus& a, int rod) {
    int n = 0;
    int top = a.LowerDeck().top;
    for (int k = kLowerBeads - 1; k >= 0 && a.LowerBead(rod, k).top == top; --k, top += a.BeadHeight()) ++n;
    return n;
  }
  int UpperAtBeam(const Abacus& a, int rod) {
    const Rect b0 = a.UpperBead(rod, 0);
    const Rect b1 = a.UpperBead(rod, 1);
    if (b0.bottom != a.UpperDeck().bottom) return 0;
    return b1.bottom == b0.top ? 2 : 1;
  }
  // Clicks two pixels inside a bead's top-left corner.
  int ClickLower(Abacus& a, int rod, int bead, Rect* invalidate = nullptr) {
    const Rect b = a.LowerBead(rod, bead);
    return a.Click(b.left + 2, b.top + 2, invalidate);
  }
  int ClickUpper(Abacus& a, int rod, int bead, Rect* invalidate = nullptr) {
    const Rect b = a.UpperBead(rod, bead);
    return a.Click(b.left + 2, b.top + 2, invalidate);
  }

  int rods[kAbacusRodCount] = {};
};

TEST_F(AbacusBeadsTest, GeometryAndRestPositions) {
  Abacus a(kPane, rods);
  EXPECT_EQ(a.Frame(), kPane);
  EXPECT_EQ(a.UpperDeck(), (Rect{10, 20, 290, 47}));
  EXPECT_EQ(a.LowerDeck(), (Rect{10, 51, 290, 130}));
  EXPECT_EQ(a.Pitch(), 40);
  EXPECT_EQ(a.Margin(), 4);
  EXPECT_EQ(a.BeadHeight(), 10);
  for (int c = 0; c < kAbacusRodCount; ++c) {
    const int left = 10 + 40 * c + 4;
    const int right = 10 + 40 * (c + 1);
    for (int k = 0; k < kLowerBeads; ++k)
      EXPECT_EQ(a.LowerBead(c, k), (Rect{left, 120 - 10 * k, right, 130 - 10 * k})) << c << "/" << k;
    EXPECT_EQ(a.UpperBead(c, 1), (Rect{left, 20, right, 30}));
    EXPECT_EQ(a.UpperBead(c, 0), (Rect{left, 30, right, 40}));
  }
  EXPECT_EQ(a.LowerBead(7, 0), Rect{});
  EXPECT_EQ(a.UpperBead(0, 2), Rect{});
  EXPECT_EQ(a.LowerBead(-1, 0), Rect{});
}

TEST_F(AbacusBeadsTest, LowerBeadsMoveWithTheBeadsTheyTouch) {
  Abacus a(kPane, rods);
  // The highest bead at rest goes up alone.
  EXPECT_EQ(ClickLower(a, 2, 4), 1);
  EXPECT_EQ(a.LowerBead(2, 4).top, 51);
  EXPECT_EQ(a.LowerBead(2, 3).top, 90);
  EXPECT_EQ(BeadsAtBeam(a, 2), 1);
  EXPECT_EQ(rods[2], 1);
  // The lowest then takes all five up.
  ClickLower(a, 2, 0);
  EXPECT_EQ(BeadsAtBeam(a, 2), 5);
  EXPECT_EQ(a.LowerBead(2, 0).top, 91);
  EXPECT_EQ(rods[2], 5);
  // A bead of the group at the beam drops with every bead below it.
  ClickLower(a, 2, 2);
  EXPECT_EQ(BeadsAtBeam(a, 2), 2);
  EXPECT_EQ(a.LowerBead(2, 0).top, 120);
  EXPECT_EQ(a.LowerBead(2, 2).top, 100);
  EXPECT_EQ(rods[2], 2);
  // A bead at rest rises with the beads above it, up to the group.
  ClickLower(a, 2, 1);
  EXPECT_EQ(BeadsAtBeam(a, 2), 4);
  EXPECT_EQ(rods[2], 4);
  // The highest bead of the group takes every bead below it down.
  ClickLower(a, 2, 4);
  EXPECT_EQ(BeadsAtBeam(a, 2), 0);
  EXPECT_EQ(a.LowerBead(2, 4).top, 80);
  EXPECT_EQ(rods[2], 0);
  // The other rods never moved.
  for (int c : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(rods[c], 0) << c;
}

TEST_F(AbacusBeadsTest, UpperBeadsMoveTogetherOrAlone) {
  Abacus a(kPane, rods);
  // Bead 1 with both at the top takes both to the beam.
  EXPECT_EQ(ClickUpper(a, 0, 1), 1);
  EXPECT_EQ(a.UpperBead(0, 0).top, 37);
  EXPECT_EQ(a.UpperBead(0, 1).top, 27);
  EXPECT_EQ(rods[0], 0x20);
  // Again: only bead 1 goes back.
  ClickUpper(a, 0, 1);
  EXPECT_EQ(a.UpperBead(0, 1).top, 20);
  EXPECT_EQ(a.UpperBead(0, 0).top, 37);
  EXPECT_EQ(rods[0], 0x10);
  // Bead 0 at the beam goes back under bead 1.
  ClickUpper(a, 0, 0);
  EXPECT_EQ(a.UpperBead(0, 0).top, 30);
  EXPECT_EQ(rods[0], 0x00);
  // Bead 0 away from the beam goes down alone.
  ClickUpper(a, 0, 0);
  EXPECT_EQ(UpperAtBeam(a, 0), 1);
  EXPECT_EQ(rods[0], 0x10);
  // Bead 1 at the top with bead 0 at the beam joins it there.
  ClickUpper(a, 0, 1);
  EXPECT_EQ(UpperAtBeam(a, 0), 2);
  EXPECT_EQ(rods[0], 0x20);
  // Bead 0 with both at the beam sends both back.
  ClickUpper(a, 0, 0);
  EXPECT_EQ(UpperAtBeam(a, 0), 0);
  EXPECT_EQ(rods[0], 0x00);
}

TEST_F(AbacusBeadsTest, EachClickWritesItsOwnFourBitsOfTheRodValueOnly) {
  rods[4] = 0x125;  // bits beyond the two counts, upper 2, lower 5
  Abacus a(kPane, rods);
  ClickLower(a, 4, 0);  // the lowest of the five at the beam drops
  EXPECT_EQ(rods[4], 0x124);
  ClickUpper(a, 4, 1);
  EXPECT_EQ(rods[4], 0x114);
}

TEST_F(AbacusBeadsTest, SavedValuesAreReplayedAtEveryLayout) {
  rods[1] = 0x13;  // lower 3, upper 1
  rods[6] = 0x25;
  Abacus a(kPane, rods);
  EXPECT_EQ(BeadsAtBeam(a, 1), 3);
  EXPECT_EQ(a.LowerBead(1, 1).top, 110);  // beads 0 and 1 stay at rest
  EXPECT_EQ(UpperAtBeam(a, 1), 1);
  EXPECT_EQ(a.UpperBead(1, 1).top, 20);
  EXPECT_EQ(BeadsAtBeam(a, 6), 5);
  EXPECT_EQ(UpperAtBeam(a, 6), 2);
  for (int c : {0, 2, 3, 4, 5}) {
    EXPECT_EQ(BeadsAtBeam(a, c), 0) << c;
    EXPECT_EQ(UpperAtBeam(a, c), 0) << c;
  }
  EXPECT_EQ(rods[1], 0x13);
  EXPECT_EQ(rods[6], 0x25);

  // Clicks, then a layout for another size: the beads come back as left.
  ClickLower(a, 3, 3);
  ClickUpper(a, 5, 0);
  const Rect bigger{0, 0, 700, 220};
  a.Layout(bigger);
  EXPECT_EQ(a.Pitch(), 100);
  EXPECT_EQ(a.BeadHeight(), 20);
  EXPECT_EQ(BeadsAtBeam(a, 3), 2);
  EXPECT_EQ(UpperAtBeam(a, 5), 1);
  EXPECT_EQ(BeadsAtBeam(a, 1), 3);
  EXPECT_EQ(a.LowerBead(3, 4).top, a.LowerDeck().top);
}

TEST_F(AbacusBeadsTest, CountsOutsideTheirRangeReplaySafely) {
  rods[0] = 0x0E;  // a lower count of 14: nothing replayed
  rods[1] = 0x40;  // an upper count of 4: one bead at the beam
  rods[2] = -1;    // every bit set
  rods[3] = '~' - '0';
  Abacus a(kPane, rods);
  EXPECT_EQ(BeadsAtBeam(a, 0), 0);
  EXPECT_EQ(rods[0], 0x0E);
  EXPECT_EQ(UpperAtBeam(a, 1), 1);
  EXPECT_EQ(rods[1], 0x10);
  EXPECT_EQ(BeadsAtBeam(a, 2), 0);
  EXPECT_EQ(UpperAtBeam(a, 2), 1);
  EXPECT_EQ(BeadsAtBeam(a, 3), 0);
}

TEST_F(AbacusBeadsTest, AClickRepaintsTheChangedColumnOfTheChangedDeck) {
  Abacus a(kPane, rods);
  Rect r{-5, -5, -5, -5};
  ClickLower(a, 3, 0, &r);
  EXPECT_EQ(r, (Rect{10 + 120 + 4 - 1, 51, 10 + 160 + 1, 130}));
  ClickUpper(a, 6, 1, &r);
  EXPECT_EQ(r, (Rect{10 + 240 + 4 - 1, 20, 10 + 280 + 1, 47}));
}

TEST_F(AbacusBeadsTest, AClickOnNoBeadChangesNothingAndWritesNothing) {
  rods[0] = 0x707;  // a lower count of 7 replays nothing
  Abacus a(kPane, rods);
  const std::vector<std::pair<int, int>> misses = {
      {10 + 2, 125},   // the margin left of rod 0's beads
      {60, 49},        // the beam
      {60, 45},        // the upper deck below the upper beads
      {60, 60},        // the lower deck above the lower beads
      {10 + 280 + 2, 125},  // right of the last rod, outside the frame
      {14, 130},       // the bottom edge is outside the lowest bead
      {-100, -100},
  };
  for (const auto& [x, y] : misses) {
    Rect r{-5, -5, -5, -5};
    EXPECT_EQ(a.Click(x, y, &r), 0) << x << "," << y;
    EXPECT_EQ(r, (Rect{-5, -5, -5, -5}));
  }
  EXPECT_EQ(rods[0], 0x707);
  for (int c = 1; c < kAbacusRodCount; ++c) EXPECT_EQ(rods[c], 0);
  // A bead's own edges: left and top inside, right and bottom outside.
  EXPECT_EQ(a.Click(14, 120), 1);
}

TEST_F(AbacusBeadsTest, APaneTooSmallForBeadsTakesClicksAndReplaysWithoutHarm) {
  rods[0] = 0x25;
  Abacus a(Rect{0, 0, 6, 10}, rods);
  EXPECT_EQ(a.BeadHeight(), 0);
  EXPECT_EQ(a.Pitch(), 0);
  EXPECT_EQ(a.Click(0, 0), 0);
  EXPECT_EQ(a.Click(3, 5), 0);
  a.Layout(Rect{50, 50, 10, 10});  // right and bottom before left and top
  EXPECT_EQ(a.Click(30, 30), 0);
}

TEST(AbacusSettings, WithoutRodValuesTheSettingsRecordsAreUsed) {
  test_support::ScopedSettingsAndProcess saved;
  TheSettings().Abacus[2] = 0x03;
  Abacus a(kPane);
  EXPECT_EQ(a.LowerBead(2, 2).top, 71);  // three at the beam
  const Rect b = a.UpperBead(2, 1);
  a.Click(b.left + 2, b.top + 2);
  EXPECT_EQ(TheSettings().Abacus[2], 0x23);
  EXPECT_EQ(a.RodValue(2), 0x23);
  EXPECT_EQ(a.RodValue(7), 0);
}

// ---- Drawing

struct Shape {
  AbacusBrush brush;
  int polygon;
  Rect rect;
  std::vector<AbacusPoint> points;
};

class RecordingPainter : public AbacusPainter {
 public:
  void Rectangle(AbacusBrush brush, const Rect& rect) override { shapes.push_back({brush, 0, rect, {}}); }
  void Polygon(AbacusBrush brush, const AbacusPoint* points, int count) override {
    shapes.push_back({brush, 1, Rect{}, std::vector<AbacusPoint>(points, points + count)});
  }
  std::vector<Shape> shapes;
};

TEST(AbacusDrawing, FrameAndDecksThenRodsThenHexagonalBeads) {
  int rods[kAbacusRodCount] = {0x15};
  Abacus a(kPane, rods);
  RecordingPainter painter;
  DrawAbacus(a, painter);
  const std::vector<Shape>& s = painter.shapes;
  ASSERT_EQ(s.size(), 3u + kAbacusRodCount * 2u + kAbacusRodCount * 7u);
  EXPECT_EQ(s[0].rect, kPane);
  EXPECT_EQ(s[1].rect, a.UpperDeck());
  EXPECT_EQ(s[2].rect, a.LowerDeck());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].brush, AbacusBrush::kPage);
  for (int c = 0; c < kAbacusRodCount; ++c) {
    // Beads span 10 + 40c + 4 ... 10 + 40c + 40: their centre is at + 22.
    const int x = 10 + 40 * c + 22;
    const Shape& up = s[3 + 2 * c];
    const Shape& down = s[4 + 2 * c];
    EXPECT_EQ(up.brush, AbacusBrush::kRod);
    EXPECT_EQ(up.rect, (Rect{x - 3, 20, x + 3, 47}));
    EXPECT_EQ(down.brush, AbacusBrush::kRod);
    EXPECT_EQ(down.rect, (Rect{x - 3, 51, x + 3, 130}));
  }
  // Rod by rod: lower beads 0 to 4, then upper beads 0 and 1, each a hexagon
  // in its bead's rectangle where it is now.
  for (int c = 0; c < kAbacusRodCount; ++c)
    for (int k = 0; k < 7; ++k) {
      const Shape& bead = s[17 + 7 * c + k];
      EXPECT_EQ(bead.brush, AbacusBrush::kBead);
      ASSERT_EQ(bead.points.size(), 6u);
      const Rect r = k < kLowerBeads ? a.LowerBead(c, k) : a.UpperBead(c, k - kLowerBeads);
      EXPECT_EQ(bead.points[0].y, r.top) << c << "/" << k;
      EXPECT_EQ(bead.points[5].x, r.left) << c << "/" << k;
    }
  // Rod 0's lowest bead, now at the beam (91 ... 101, 14 ... 50): w 36, g 9.
  const std::vector<AbacusPoint> hexagon = {{26, 91}, {38, 91}, {50, 95}, {38, 100}, {26, 100}, {14, 95}};
  EXPECT_EQ(s[17].points, hexagon);
  EXPECT_EQ(kAbacusRodColour, (RgbColour{200, 100, 0}));
  EXPECT_EQ(kAbacusBeadColour, (RgbColour{128, 64, 0}));
}

TEST(AbacusDrawing, HexagonPointsUseIntegerThirdsAndHalves) {
  AbacusPoint p[kHexagonPoints];
  BeadHexagon(Rect{0, 0, 10, 7}, p);  // w 10, g 6
  const std::vector<AbacusPoint> expected = {{3, 0}, {6, 0}, {10, 3}, {6, 6}, {3, 6}, {0, 3}};
  EXPECT_EQ(std::vector<AbacusPoint>(p, p + kHexagonPoints), expected);
}

}  // namespace
