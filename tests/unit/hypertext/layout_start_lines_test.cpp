// Painting from any recorded start line: each line shows exactly the
// characters the build pass placed on it, drawn in the same fonts, colours
// and pens as when the paint starts at the top of the text.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "hypertext/hyper_word.h"
#include "layout_test_support.h"

namespace {

using namespace layout_test;

struct StartLineCase {
  const char* name;
  int width;  // client width; the wrap limit is 15 less
  std::string text;
  std::vector<const char*> terms;
};

// What a stretch of the text shows: no codes, no newline, the underscores of
// hyperwords as blanks (the fixtures have none in plain words).
std::string Shown(const char* text, int from, int to) {
  std::string part;
  for (int i = from; i < to; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x20) part += text[i];
  StripCodes(part.data());
  part.resize(std::strlen(part.c_str()));
  return part;
}

// Every text and line a paint drew, as one description per call, grouped by
// the laid-out line it belongs to (a rule lies at or just above the bottom of
// its line).
std::map<int, std::vector<std::string>> DrawnByLine(const RecordingSurface& s) {
  std::map<int, std::vector<std::string>> out;
  for (const RecordedCall& c : s.calls) {
    if (c.kind == RecordedCall::kText) {
      out[c.y / kLine].push_back("text " + std::to_string(c.x) + " [" + c.text + "] w" +
                                 std::to_string(c.fontWeight) + " i" + std::to_string(c.fontItalic) +
                                 " c" + std::to_string(c.colour) + " o" + std::to_string(c.opaque));
    } else if (c.kind == RecordedCall::kLine) {
      out[(c.y - 1) / kLine].push_back("line " + std::to_string(c.x) + "-" + std::to_string(c.x2) +
                                       " y" + std::to_string(c.y) + " c" + std::to_string(c.colour));
    }
  }
  return out;
}

class StartLineTest : public LayoutTest, public ::testing::WithParamInterface<StartLineCase> {
 protected:
  // A paint of the whole rest of the text from the line that scroll position
  // p starts at (p - 2 for p >= 2).
  std::map<int, std::vector<std::string>> PaintFrom(int scrollPos, RecordingSurface& screen) {
    screen.config.scrollPos = scrollPos;
    EXPECT_EQ(LayoutText(screen, doc, 0), 1);
    return DrawnByLine(screen);
  }
};

TEST_P(StartLineTest, EveryStartLineDrawsWhatTheBuildPassPlaced) {
  const StartLineCase& c = GetParam();
  doc.SetHighlights(static_cast<int>(c.terms.size()), c.terms.data());
  ASSERT_EQ(doc.SetText(c.text.c_str()), 1);
  RecordingSurface builder(Screen(c.width, 300));
  ASSERT_EQ(LayoutText(builder, doc, 1), 1);
  const int lines = doc.lineCount;
  ASSERT_GE(lines, 8) << c.name;  // the fixture must wrap

  const char* text = doc.Text();
  std::vector<std::string> placed;
  for (int n = 0; n < lines; ++n) {
    int end = n + 1 < lines ? doc.lineStarts[n + 1] : static_cast<int>(std::strlen(text));
    placed.push_back(Shown(text, doc.lineStarts[n], end));
  }

  // Tall enough that every paint runs to the end of the text.
  const int height = (lines + 4) * kLine;
  RecordingSurface top(Screen(c.width, height));
  std::map<int, std::vector<std::string>> fromTop = PaintFrom(0, top);

  for (int s = 0; s < lines; ++s) {
    RecordingSurface screen(Screen(c.width, height));
    std::map<int, std::vector<std::string>> drawn = PaintFrom(s == 0 ? 0 : s + 2, screen);
    for (int n = s; n < lines; ++n) {
      EXPECT_EQ(screen.TextAt(n * kLine), placed[n])
          << c.name << ": line " << n << " painted from line " << s;
      EXPECT_EQ(drawn[n], fromTop[n]) << c.name << ": line " << n << " painted from line " << s;
    }
    EXPECT_TRUE(drawn.find(s - 1) == drawn.end()) << c.name << ": drawn above line " << s;
  }
}

std::string Paragraph(int words) {
  static const char* const kWords[] = {"the",  "dried", "root",      "is",    "taken",  "as",
                                       "a",    "tea",   "tincture,", "or",    "powder", "in",
                                       "small", "doses;", "gathered", "after", "five",  "years"};
  std::string out;
  for (int i = 0; i < words; ++i) {
    out += kWords[i % 18];
    out += ' ';
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StartLineTest,
    ::testing::Values(
        StartLineCase{"wrapped paragraphs", 200,
                      "ginseng \n \n" + Paragraph(40) + "\n" + Paragraph(25) + "\\~" +
                          Paragraph(20) + "\\~" + Paragraph(10) + "\n \n" + Paragraph(33) + "\n \n",
                      {}},
        StartLineCase{
            "heading lines with hyperwords", 240,
            "ginseng \n \n"
            "Synonyms: \\HPanax_ginseng, \\HAsian_ginseng, \\hren_shen, \\Hman_root \n"
            "Actions: \\Aadaptogen, \\Atonic, \\Ademulcent, \\Astimulant, \\Aalterative, "
            "\\Acarminative, \\Adiuretic \n"
            "Indications: \\Ifatigue, \\Istress, \\Iconvalescence, \\Iinsomnia, \\Ianxiety, "
            "\\Idebility \n"
            "Location: \\RKorea, \\RChina, \\RManchuria and \\RSiberia in shaded forests \n"
            "Warnings: avoid with \\Istimulants, \\Isedatives and \\Vcaffeine over long periods \n"
            "Synonyms: \\Hginseng, \\Hsang, \\Hseng \n"
            "Preparation & Dosages: one to two grams of the dried root a day, in divided doses "
            "with food \n \n",
            {}},
        StartLineCase{"underlined hyperwords across lines", 200,
                      "T \n\\_see \\Hginseng for the root and \\Aastringent, \\Itonic uses "
                      "which reach over several lines here\\_ then \\~italic words that "
                      "also wrap over the line ends\\~ and plain words after them \n \n",
                      {}},
        StartLineCase{"highlighted terms at heading colons", 240,
                      "ginseng \n \nActions: \\Aadaptogen, \\Atonic, \\Ademulcent, "
                      "\\Astimulant, \\Aalterative, \\Acarminative \n"
                      "Warnings: the tonic root with \\Istimulants is taken in doses of "
                      "the dried root \nIndications: \\Ifatigue, \\Istress, tonic "
                      "use in \\Iconvalescence \n \n",
                      {"ons: ", "s: t", "tonic"}}));

}  // namespace
