#include "pages/pane_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "pages_test_support.h"

namespace {

using pages_test::PageStoreTest;

constexpr int kU = 20;
const Rect kClient{0, 0, 800, 560};

class PaneLayoutTest : public PageStoreTest {
 protected:
  PaneLayout LaidOut(const Rect& client = kClient, int reset = 0) {
    PaneLayout layout;
    layout.Layout(client, kU, "Herb", reset);
    return layout;
  }
};

TEST_F(PaneLayoutTest, FirstStartWithoutStoredValues) {
  const PaneLayout layout = LaidOut();
  EXPECT_EQ(layout.Positions().y, 280);
  EXPECT_EQ(layout.Positions().x, 320);
  // E is 4u above the list pane's bottom (B - 3u), 7u above the client's.
  EXPECT_EQ(layout.Positions().e, 560 - 7 * kU);
  EXPECT_EQ(layout.Panes().hypertext, (Rect{340, 40, 780, 420}));
  EXPECT_EQ(Value("Herb\\Position"), "<missing>");
  EXPECT_TRUE(reporter.messages.empty());
}

struct StoredCase {
  const char* position;
  const char* editPosition;
  SplitPositions expected;
};

class PaneLayoutStoredTest : public PaneLayoutTest, public ::testing::WithParamInterface<StoredCase> {};

// Bounds at 800 x 560, u = 20, no button row: Y and E within 60 ... 480,
// X within 40 ... 760.
const StoredCase kStoredCases[] = {
    // In range: scaled by the client size (x' / 4000 of 800, y' of 560).
    {"4000.000000 2000.000000 1000.000000", "4000.000000 0.000000 2000.000000", {400, 140, 280}},
    // Y above the range comes down to B - 4u; X left of L + 2u goes to L + 2u.
    {"4000 100 3990", nullptr, {40, 480, 420}},
    // Y below tR + u, X past R - 2u; E past B - 4u, then below tR + u.
    {"4000 3999 10", "4000 0 3999", {760, 60, 480}},
    {nullptr, "4000 0 1", {320, 280, 60}},
    // The edit position's second number is the one used.
    {nullptr, "4000 4000 2000", {320, 280, 280}},
    // Values that are not three numbers are ignored, so the defaults stay.
    {"4000 2000", "4000", {320, 280, 420}},
    {"", "   ", {320, 280, 420}},
    // A zero scale, and numbers beyond any int, leave the defaults too.
    {"0 1000 1000", "1 1e300 1e300", {320, 280, 420}},
    // Negative positions are only brought into range.
    {"4000 -9000 -9000", "-4000 0 1000", {40, 60, 60}},
};

TEST_P(PaneLayoutStoredTest, StoredPositionsAreReadAndBroughtIntoRange) {
  const StoredCase& c = GetParam();
  if (c.position) SetValue("Herb\\Position", c.position);
  if (c.editPosition) SetValue("Herb\\EditPosition", c.editPosition);
  const PaneLayout layout = LaidOut();
  EXPECT_EQ(layout.Positions(), c.expected);
  const PaneSet& p = layout.Panes();
  EXPECT_EQ(p.caption.top, c.expected.y);
  EXPECT_EQ(p.caption.right, c.expected.x);
  EXPECT_EQ(p.hypertext.bottom, c.expected.e);
}

INSTANTIATE_TEST_SUITE_P(Values, PaneLayoutStoredTest, ::testing::ValuesIn(kStoredCases));

TEST_F(PaneLayoutTest, StoredPositionsAreIgnoredWhileSavePositionIsOff) {
  SetValue("Herb\\Position", "4000 2000 1000");
  SetValue("Herb\\EditPosition", "4000 0 1000");
  TheSettings().SavePosition = 0;
  EXPECT_EQ(LaidOut().Positions(), (SplitPositions{320, 280, 420}));
}

TEST_F(PaneLayoutTest, EachPageReadsItsOwnValues) {
  SetValue("Search\\Position", "4000 2000 2000");
  EXPECT_EQ(LaidOut().Positions().x, 320);
}

TEST_F(PaneLayoutTest, ButtonRowRaisesTheLowerBoundOfYAndE) {
  SetValue("Herb\\Position", "4000 2000 10");
  SetValue("Herb\\EditPosition", "4000 0 10");
  PaneLayout layout;
  layout.SetButtonRow(1, 120, 5, 70);
  layout.Layout(kClient, kU, "Herb", 0);
  // tR = T + 4u = 80, so both stop at 100.
  EXPECT_EQ(layout.Positions().y, 100);
  EXPECT_EQ(layout.Positions().e, 100);
  EXPECT_EQ(layout.Panes().hypertext.top, 80);
  // Hypertext pane 420 ... 780, centre 600.
  EXPECT_EQ(layout.Panes().buttonRow, (Rect{540, 5, 660, 70}));
}

TEST_F(PaneLayoutTest, TooSmallAClientEndsAtTheUpperBounds) {
  // Y and E: tR + u = 60 but B - 4u = 20; X: L + 2u = 40 but R - 2u = 10.
  const PaneLayout layout = LaidOut({0, 0, 50, 100});
  EXPECT_EQ(layout.Positions(), (SplitPositions{10, 20, 20}));
}

// Every rectangle of two layouts, side by side, for one comparison.
std::vector<Rect> AllPanes(const PaneLayout& layout) {
  const PaneSet& p = layout.Panes();
  return {p.picture,    p.caption,     p.list,         p.hypertext,    p.annotation,
          p.buttonRow,  p.verticalBar, p.upperLeftBar, p.lowerLeftBar, p.rightBar};
}

struct SequenceCase {
  const char* name;
  const char* position;      // saved "Herb\\Position", or none
  const char* editPosition;  // saved "Herb\\EditPosition", or none
  std::vector<Rect> clients;  // one layout each, in order
  SplitPositions expected;    // after the last
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class PaneLayoutSequenceTest : public PaneLayoutTest, public ::testing::WithParamInterface<SequenceCase> {};

const Rect kMinimised{0, 0, 0, 0};
// Wine's minimised frame leaves the main window some width but no height.
const Rect kMinimisedWithWidth{0, 0, 160, 0};
const Rect kTaller{0, 0, 800, 700};
const Rect kShorter{0, 0, 800, 300};
const Rect kLarger{0, 0, 1200, 700};

const SequenceCase kSequenceCases[] = {
    {"MinimiseThenRestore", nullptr, nullptr, {kClient, kMinimised, kClient}, {320, 280, 420}},
    {"MinimiseWithWidthThenRestore", nullptr, nullptr, {kClient, kMinimisedWithWidth, kClient}, {320, 280, 420}},
    {"MinimiseTwice", nullptr, nullptr, {kClient, kMinimised, kMinimised, kClient, kMinimised, kClient},
     {320, 280, 420}},
    {"MinimiseThenRestoreSaved", "4000 2000 1000", "4000 0 2000", {kClient, kMinimised, kClient}, {400, 140, 280}},
    // E 7u above the bottom of the client shown, however often it is shown.
    {"ResizeThenShowAgain", nullptr, nullptr, {kClient, kTaller, kTaller}, {320, 350, 560}},
    {"ShrinkThenGrowBack", nullptr, nullptr, {kClient, kShorter, kClient}, {320, 280, 420}},
    {"ShrinkMinimiseRestoreGrow", nullptr, nullptr, {kClient, kShorter, kMinimised, kShorter, kClient},
     {320, 280, 420}},
    {"ResizeThenShowAgainSaved", "4000 2000 1000", "4000 0 2000", {kClient, kLarger, kLarger}, {600, 175, 350}},
    {"MinimisedBeforeTheFirstLayout", nullptr, nullptr, {kMinimised, kClient}, {320, 280, 420}},
};

// After each layout the panes are those of a first layout at that client;
// a layout at an empty client leaves them as the one before left them.
TEST_P(PaneLayoutSequenceTest, PanesDependOnlyOnTheClientShown) {
  const SequenceCase& c = GetParam();
  if (c.position) SetValue("Herb\\Position", c.position);
  if (c.editPosition) SetValue("Herb\\EditPosition", c.editPosition);
  PaneLayout layout;
  PaneLayout expected;  // what the sequence should show so far
  for (std::size_t i = 0; i < c.clients.size(); ++i) {
    const Rect& client = c.clients[i];
    layout.Layout(client, kU, "Herb", 0);
    if (client.right > client.left && client.bottom > client.top) expected = LaidOut(client);
    EXPECT_EQ(layout.LaidOut(), expected.LaidOut()) << "layout " << i;
    EXPECT_EQ(layout.Positions(), expected.Positions()) << "layout " << i;
    EXPECT_EQ(AllPanes(layout), AllPanes(expected)) << "layout " << i;
  }
  EXPECT_EQ(layout.Positions(), c.expected);
  EXPECT_EQ(layout.Panes().hypertext.bottom, c.expected.e);
  EXPECT_EQ(layout.Panes().annotation.top, c.expected.e + kU);
  EXPECT_TRUE(reporter.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, PaneLayoutSequenceTest, ::testing::ValuesIn(kSequenceCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST_F(PaneLayoutTest, EmptyClientLaysOutNothingAndWritesNothing) {
  PaneLayout layout = LaidOut();
  layout.SetPositions({300, 250, 350});
  const std::vector<Rect> before = AllPanes(layout);
  for (const Rect& empty : {kMinimised, kMinimisedWithWidth, Rect{0, 0, 0, 560}, Rect{10, 10, 5, 600}}) {
    for (int reset : {0, 1}) {
      layout.Layout(empty, kU, "Herb", reset);
      EXPECT_EQ(layout.Positions(), (SplitPositions{300, 250, 350}));
      EXPECT_EQ(AllPanes(layout), before);
      EXPECT_EQ(layout.Basis().client, kClient);
    }
  }
  EXPECT_EQ(Value("Herb\\Position"), "<missing>");
  EXPECT_EQ(Value("Herb\\EditPosition"), "<missing>");

  PaneLayout never;
  never.Layout(kMinimised, kU, "Herb", 0);
  EXPECT_EQ(never.LaidOut(), 0);
}

TEST_F(PaneLayoutTest, ResetTakesTheDefaultsUnclampedAndSavesThem) {
  SetValue("Herb\\Position", "4000 100 100");
  SetValue("Herb\\EditPosition", "4000 100 100");
  const PaneLayout layout = LaidOut({0, 0, 800, 600}, 1);
  EXPECT_EQ(layout.Positions(), (SplitPositions{320, 300, 460}));
  EXPECT_EQ(Value("Herb\\Position"), "4000.000000 1600.000000 2000.000000");
  EXPECT_EQ(Value("Herb\\EditPosition"), "4000.000000 2300.000000 3066.666748");

  // Without clamping: on a tiny client the defaults stand even out of range.
  const PaneLayout tiny = LaidOut({0, 0, 50, 100}, 1);
  EXPECT_EQ(tiny.Positions(), (SplitPositions{20, 50, -40}));
}

TEST_F(PaneLayoutTest, ResetWritesNothingWhileSavePositionIsOff) {
  TheSettings().SavePosition = 0;
  LaidOut(kClient, 1);
  EXPECT_EQ(Value("Herb\\Position"), "<missing>");
}

TEST_F(PaneLayoutTest, SavedPositionsComeBackAtAnotherClientSize) {
  PaneLayout layout = LaidOut();
  layout.SetPositions({200, 280, 420});
  layout.SavePositions("Herb");
  const PaneLayout wider = LaidOut({0, 0, 1200, 560});
  EXPECT_EQ(wider.Positions(), (SplitPositions{300, 280, 420}));
}

TEST_F(PaneLayoutTest, FailedPositionWriteIsReported) {
  store.failWrites.insert("Herb\\Position");
  PaneLayout layout = LaidOut();
  layout.SavePositions("Herb");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].text, "Register Failed");
  EXPECT_EQ(reporter.messages[0].caption, "Error");
  // The edit position is still written.
  EXPECT_NE(Value("Herb\\EditPosition"), "<missing>");
}

TEST_F(PaneLayoutTest, SetPositionsMovesEveryPane) {
  PaneLayout layout = LaidOut();
  layout.SetPositions({300, 250, 350});
  const PaneSet& p = layout.Panes();
  EXPECT_EQ(p.picture.right, 300);
  EXPECT_EQ(p.picture.bottom, 230);
  EXPECT_EQ(p.list.top, 250 + 30 + 20);
  EXPECT_EQ(p.annotation.top, 370);
  EXPECT_EQ(p.verticalBar.left, 300);
  EXPECT_EQ(p.rightBar.top, 350);
}

}  // namespace
