// The frame shapes drawn into a character grid the way GDI draws them:
// polylines up to but not including their last point, rectangles outlined
// on left .. right - 1 and top .. bottom - 1.
#include "controls/pane_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Grid {
 public:
  Grid(int width, int height) : width_(width), rows_(height, std::string(width, '.')) {}

  void Run(const FrameStep* steps, int count) {
    for (int i = 0; i < count; ++i) Step(steps[i]);
  }
  std::string Picture() const {
    std::string out;
    for (const std::string& row : rows_) out += row + "\n";
    return out;
  }

 private:
  void Plot(int x, int y, char c) {
    if (x >= 0 && x < width_ && y >= 0 && y < static_cast<int>(rows_.size())) rows_[y][x] = c;
  }
  void Segment(Point a, Point b, char c) {
    ASSERT_TRUE(a.x == b.x || a.y == b.y) << "frame lines are horizontal or vertical";
    const int dx = (b.x > a.x) - (b.x < a.x);
    const int dy = (b.y > a.y) - (b.y < a.y);
    for (Point p = a; p.x != b.x || p.y != b.y; p.x += dx, p.y += dy) Plot(p.x, p.y, c);
  }
  void Box(const Rect& r, char edge, char inside) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const bool onEdge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
        if (onEdge)
          Plot(x, y, edge);
        else if (inside)
          Plot(x, y, inside);
      }
  }
  void Step(const FrameStep& s) {
    switch (s.op) {
      case FrameOp::kFill:
        for (int y = s.rect.top; y < s.rect.bottom; ++y)
          for (int x = s.rect.left; x < s.rect.right; ++x) Plot(x, y, 'f');
        break;
      case FrameOp::kOutlineBox:
        Box(s.rect, 'K', 'f');
        break;
      case FrameOp::kColourRing:
        Box(s.rect, 'c', 0);
        break;
      case FrameOp::kLightLine:
      case FrameOp::kDarkLine:
        for (int i = 1; i < s.pointCount; ++i)
          Segment(s.points[i - 1], s.points[i], s.op == FrameOp::kLightLine ? 'L' : 'D');
        break;
    }
  }

  int width_;
  std::vector<std::string> rows_;
};

std::string Draw(int which, const Rect& r, int fill = 0) {
  FrameStep steps[kMaxFrameSteps];
  int n = 0;
  if (which == 0) n = PaneFrameSteps(r, fill, steps);
  if (which == 1) n = RaisedBoxSteps(r, steps);
  if (which == 2) n = PressedBoxSteps(r, steps);
  Grid grid(12, 10);
  grid.Run(steps, n);
  return grid.Picture();
}

TEST(PaneFrame, RaisedOuterRingColourRingSunkenInnerRing) {
  // Round (1, 1, 9, 8): drawn on columns 1 ... 9 and rows 1 ... 8. The
  // outer ring is light at the top and left and dark at the right and
  // bottom; the inner ring the other way round.
  EXPECT_EQ(Draw(0, {1, 1, 9, 8}),
            "............\n"
            ".LLLLLLLLD..\n"
            ".LcccccccD..\n"
            ".LcDDDDLcD..\n"
            ".LcD...LcD..\n"
            ".LcD...LcD..\n"
            ".LcDLLLLcD..\n"
            ".LcccccccD..\n"
            ".LDDDDDDDD..\n"
            "............\n");
}

TEST(PaneFrame, FillPaintsTheInsideFirst) {
  EXPECT_EQ(Draw(0, {1, 1, 9, 8}, 1),
            "............\n"
            ".LLLLLLLLD..\n"
            ".LcccccccD..\n"
            ".LcDDDDLcD..\n"
            ".LcDfffLcD..\n"
            ".LcDfffLcD..\n"
            ".LcDLLLLcD..\n"
            ".LcccccccD..\n"
            ".LDDDDDDDD..\n"
            "............\n");
}

TEST(RaisedBox, BlackOutlineLightTopLeftDarkBottomRight) {
  EXPECT_EQ(Draw(1, {1, 1, 9, 8}),
            "............\n"
            ".KKKKKKKKK..\n"
            ".KLLLLLLDK..\n"
            ".KLLLLLDDK..\n"
            ".KLLfffDDK..\n"
            ".KLLfffDDK..\n"
            ".KLLDDDDDK..\n"
            ".KLDDDDDDK..\n"
            ".KKKKKKKKK..\n"
            "............\n");
}

TEST(PressedBox, DarkTopLeftOnly) {
  EXPECT_EQ(Draw(2, {1, 1, 9, 8}),
            "............\n"
            ".KKKKKKKKK..\n"
            ".KDDDDDDDK..\n"
            ".KDDDDDDDK..\n"
            ".KDDfffffK..\n"
            ".KDDfffffK..\n"
            ".KDDfffffK..\n"
            ".KfffffffK..\n"
            ".KKKKKKKKK..\n"
            "............\n");
}

}  // namespace
