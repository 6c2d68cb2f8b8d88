// Hyperwords in the layout: what is recorded, how they are drawn and
// underlined, how they wrap, and the 200-word table.
#include <string>
#include <vector>

#include "hypertext/hyper_word.h"
#include "layout_test_support.h"

namespace {

using namespace layout_test;

struct WordCase {
  const char* line;  // second line of the text, after a title "T "
  const char* recorded;
  char type;
  int right;  // box right edge; left is 0, top 12, bottom 24
  std::vector<std::pair<std::string, Colour>> drawn;  // texts drawn on the line, in order
};

class HyperWordRecordTest : public LayoutTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(HyperWordRecordTest, RecordsAndDrawsTheWord) {
  const WordCase& c = GetParam();
  RecordingSurface screen(Screen());
  BuildAndPaint(std::string("T \n") + c.line + "\nend \n", screen);
  ASSERT_EQ(doc.hyperWordCount, 1) << c.line;
  const HyperWord& h = doc.hyperWords[0];
  EXPECT_STREQ(h.text, c.recorded) << c.line;
  EXPECT_EQ(h.type, c.type) << c.line;
  EXPECT_EQ(h.left, 0) << c.line;
  EXPECT_EQ(h.right, c.right) << c.line;
  EXPECT_EQ(h.top, kLine) << c.line;
  EXPECT_EQ(h.bottom, 2 * kLine) << c.line;

  std::vector<RecordedCall> drawn = TextsAt(screen, kLine);
  ASSERT_EQ(drawn.size(), c.drawn.size()) << c.line;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].text, c.drawn[i].first) << c.line;
    EXPECT_EQ(drawn[i].colour, c.drawn[i].second) << c.line;
  }
  // The underline: one pixel above the bottom of the box, in the type's colour.
  std::vector<RecordedCall> lines = screen.Calls(RecordedCall::kLine);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].x, 0);
  EXPECT_EQ(lines[1].x2, c.right);
  EXPECT_EQ(lines[1].y, 2 * kLine - 1);
  EXPECT_EQ(lines[1].y2, 2 * kLine - 1);
  EXPECT_EQ(lines[1].colour, HyperWordColour(c.type));
}

INSTANTIATE_TEST_SUITE_P(
    Words, HyperWordRecordTest,
    ::testing::Values(
        // width of "ginseng " less one blank width
        WordCase{"\\Hginseng rest ", "ginseng", 'H', 8 * kNormal - kBlank,
                 {{"ginseng ", kColourTypeH}, {"rest ", kColourBlack}}},
        // punctuation: the comma and blank in the normal colour, two blanks off
        WordCase{"\\Hginseng, rest ", "ginseng", 'H', 9 * kNormal - 2 * kBlank,
                 {{"ginseng", kColourTypeH}, {", ", kColourBlack}, {"rest ", kColourBlack}}},
        WordCase{"\\HPanax_ginseng rest ", "Panax_ginseng", 'H', 14 * kNormal - kBlank,
                 {{"Panax ginseng ", kColourTypeH}, {"rest ", kColourBlack}}},
        // ended by a code instead of a blank: the last letter is not recorded
        WordCase{"\\Hginseng\\|rest ", "ginsen", 'H', 7 * kNormal - kBlank,
                 {{"ginseng", kColourTypeH}, {"rest ", kColourBlack}}},
        WordCase{"\\Hginseng", "ginsen", 'H', 7 * kNormal - kBlank, {{"ginseng", kColourTypeH}}},
        WordCase{"\\iliver rest ", "liver", 'i', 6 * kNormal - kBlank,
                 {{"liver ", kColourTypeI}, {"rest ", kColourBlack}}},
        WordCase{"\\Aastringent ", "astringent", 'A', 11 * kNormal - kBlank,
                 {{"astringent ", kColourTypeA}}},
        WordCase{"\\rChina ", "China", 'r', 6 * kNormal - kBlank, {{"China ", kColourTypeR}}},
        WordCase{"\\Vthiamine. ", "thiamine", 'V', 10 * kNormal - 2 * kBlank,
                 {{"thiamine", kColourTypeV}, {". ", kColourBlack}}},
        // codes directly before the word
        WordCase{"\\|\\Hroot ", "root", 'H', 5 * kNormal - kBlank, {{"root ", kColourTypeH}}}));

using HyperWordTest = LayoutTest;

TEST_F(HyperWordTest, LongWordIsCutTo35Characters) {
  RecordingSurface screen(Screen(2000));
  std::string word(50, 'a');
  BuildAndPaint("T \n\\H" + word + " rest \n", screen);
  ASSERT_EQ(doc.hyperWordCount, 1);
  EXPECT_EQ(std::string(doc.hyperWords[0].text), std::string(35, 'a'));
  EXPECT_EQ(doc.hyperWords[0].right, 51 * kNormal - kBlank);
  EXPECT_NE(FindText(screen, word + " "), nullptr);
}

TEST_F(HyperWordTest, ItalicThenHyperwordCode) {
  RecordingSurface screen(Screen());
  BuildAndPaint("T \n\\~\\Hginseng\\~ rest \n", screen);
  ASSERT_EQ(doc.hyperWordCount, 1);
  EXPECT_STREQ(doc.hyperWords[0].text, "ginsen");
  const RecordedCall* word = FindText(screen, "ginseng");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->fontItalic, 1);
  EXPECT_EQ(word->colour, kColourTypeH);
  const RecordedCall* rest = FindText(screen, " rest ");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->fontItalic, 0);
  EXPECT_EQ(rest->x, 7 * kNormal);
}

TEST_F(HyperWordTest, TypeCodeDoesNotReachAcrossANewline) {
  RecordingSurface screen(Screen());
  BuildAndPaint("T \n\\H\nword \n", screen);
  EXPECT_EQ(doc.hyperWordCount, 0);
  const RecordedCall* word = FindText(screen, "word ");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->colour, kColourBlack);
}

struct WrapCase {
  const char* word;  // the hyperword after "abcdefghi " (60 wide) on line 1
  int line;          // where it lands
  int left;
};

class HyperWordWrapTest : public LayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(HyperWordWrapTest, MovesWholeWhenAllButItsLastLetterWouldReachTheLimit) {
  // Client 111 wide: wrap limit 96.
  const WrapCase& c = GetParam();
  RecordingSurface screen(Screen(111));
  BuildAndPaint(std::string("T \nabcdefghi \\H") + c.word + " rest \n", screen);
  ASSERT_EQ(doc.hyperWordCount, 1);
  EXPECT_EQ(doc.hyperWords[0].top, c.line * kLine) << c.word;
  EXPECT_EQ(doc.hyperWords[0].left, c.left) << c.word;
  if (c.line == 2) {
    EXPECT_EQ(doc.lineStarts[2], 13);  // the code starts the line
  }
  // Either way the word after it goes on line 2.
  const RecordedCall* rest = FindText(screen, "rest ");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->y, 2 * kLine);
}

INSTANTIATE_TEST_SUITE_P(Words, HyperWordWrapTest,
                         ::testing::Values(WrapCase{"abcdefg", 2, 0},    // 60 + 36 reaches 96
                                           WrapCase{"abcdef", 1, 60}));  // 60 + 30 stays short

TEST_F(HyperWordTest, UnderlinedHyperwordLeavesItsPenInUse) {
  RecordingSurface screen(Screen());
  BuildAndPaint("T \n\\_a \\Hroot more\\_ \n", screen);
  std::vector<RecordedCall> lines = screen.Calls(RecordedCall::kLine);
  // title rule, "a " underlined (black pen), "root " underlined by the
  // code's rule and by its own, then "more" in the hyperword's pen.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].colour, kColourBlack);
  EXPECT_EQ(lines[1].y, 2 * kLine);
  EXPECT_EQ(lines[1].x, 0);
  EXPECT_EQ(lines[1].x2, 2 * kNormal - kBlank);
  EXPECT_EQ(lines[2].colour, kColourBlack);  // "root " with the code's underline, joined on
  EXPECT_EQ(lines[2].x, 2 * kNormal - kBlank);
  EXPECT_EQ(lines[3].colour, kColourTypeH);  // the hyperword's own underline
  EXPECT_EQ(lines[3].y, 2 * kLine - 1);
  EXPECT_EQ(lines[4].colour, kColourTypeH);  // "more" now ruled in the type's pen
  EXPECT_EQ(lines[4].x, 7 * kNormal - kBlank);
  EXPECT_EQ(lines[4].x2, 11 * kNormal);
}

std::string ManyHyperWords(int count) {
  std::string text = "T \n";
  for (int i = 0; i < count; ++i) text += "\\Hw \n";
  return text;
}

TEST_F(HyperWordTest, The201stIsDrawnNotRecordedAndReportedAfterThePass) {
  RecordingSurface screen(Screen(600, 5000));
  ASSERT_EQ(doc.SetText(ManyHyperWords(201).c_str()), 1);
  ASSERT_EQ(LayoutText(screen, doc, 1), 1);
  EXPECT_EQ(doc.hyperWordCount, 200);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].text, "Too Many HyperWords");
  EXPECT_EQ(reporter.messages[0].caption, "Error");

  reporter.messages.clear();
  screen.Clear();
  ASSERT_EQ(LayoutText(screen, doc, 0), 1);
  EXPECT_EQ(doc.hyperWordCount, 200);
  EXPECT_EQ(reporter.messages.size(), 1u);
  int drawn = 0;
  for (const RecordedCall& c : screen.Calls(RecordedCall::kText))
    if (c.text == "w " && c.colour == kColourTypeH) ++drawn;
  EXPECT_EQ(drawn, 201);
  int underlined = 0;
  for (const RecordedCall& c : screen.Calls(RecordedCall::kLine))
    if (c.colour == kColourTypeH) ++underlined;
  EXPECT_EQ(underlined, 200);
  EXPECT_EQ(doc.hyperWords[199].top, 200 * kLine);
}

TEST_F(HyperWordTest, OneMessagePerExtraWordAndNoneWhenSilent) {
  RecordingSurface screen(Screen(600, 5000));
  ASSERT_EQ(doc.SetText(ManyHyperWords(203).c_str()), 1);
  ASSERT_EQ(LayoutText(screen, doc, 1), 1);
  EXPECT_EQ(reporter.messages.size(), 3u);

  reporter.messages.clear();
  Process().silent = 1;
  ASSERT_EQ(LayoutText(screen, doc, 1), 1);
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(doc.hyperWordCount, 200);

  Process().silent = 0;
  ASSERT_EQ(doc.SetText(ManyHyperWords(200).c_str()), 1);
  ASSERT_EQ(LayoutText(screen, doc, 1), 1);
  EXPECT_TRUE(reporter.messages.empty());
}

// Notes how far the pass had got when each message came.
class PassWatcher : public Reporter {
 public:
  explicit PassWatcher(const RecordingSurface& s) : surface(s) {}
  void Show(const char*, const char*) override { lastKinds.push_back(surface.calls.back().kind); }
  const RecordingSurface& surface;
  std::vector<RecordedCall::Kind> lastKinds;
};

TEST_F(HyperWordTest, MessagesWaitUntilThePassHasEnded) {
  RecordingSurface screen(Screen(600, 5000));
  PassWatcher watcher(screen);
  ScopedReporter scoped(&watcher);
  ASSERT_EQ(doc.SetText(ManyHyperWords(202).c_str()), 1);
  ASSERT_EQ(LayoutText(screen, doc, 0), 1);
  ASSERT_EQ(watcher.lastKinds.size(), 2u);
  for (RecordedCall::Kind k : watcher.lastKinds) EXPECT_EQ(k, RecordedCall::kRelease);
}

}  // namespace
