// What the markup scan makes of single lines, and the record look-up model
// against the hypertext reader itself.
#include <gtest/gtest.h>

#include <cstring>

#include "content/markup_scan.h"
#include "content/record_lookup.h"
#include "hypertext/hyperfile.h"
#include "hypertext/scramble.h"

namespace {
struct ScanCase {
  const char* line;
  const char* words;  // recorded texts with their type, "I:Colds R:North_America"
  const char* issue;  // a piece of the first issue, or "" for none
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.line; }

class MarkupScan : public testing::TestWithParam<ScanCase> {};

TEST_P(MarkupScan, FindsWordsAndIssues) {
  const ScanCase& c = GetParam();
  std::vector<HyperWordUse> words;
  std::vector<MarkupIssue> issues;
  ScanMarkupLine(c.line, &words, &issues);
  std::string got;
  for (const HyperWordUse& w : words) got += (got.empty() ? "" : " ") + std::string(1, w.type) + ":" + w.recorded;
  EXPECT_EQ(got, c.words);
  if (*c.issue) {
    ASSERT_FALSE(issues.empty());
    EXPECT_NE(issues[0].text.find(c.issue), std::string::npos) << issues[0].text;
  } else {
    EXPECT_TRUE(issues.empty()) << issues[0].text;
  }
}

const ScanCase kScanCases[] = {
    {"Plain text, no codes.", "", ""},
    {"\\IColds, \\IInfluenza.", "I:Colds I:Influenza", ""},
    {"(\\IColds) and \\HSt_John's_Wort'", "I:Colds H:St_John's_Wort", ""},
    {"\\RNorth_America", "R:North_America", ""},
    {"\\~Aloe vera\\~ and \\_under\\_ and a\\|b", "", ""},
    {"\\IColds;", "I:Colds;", "';' would become part"},
    {"\\IColds:", "I:Colds:", "':' would become part"},
    {"\\IColds?", "I:Colds?", "'?' would become part"},
    {"\\IColds).", "I:Colds)", "')' would become part"},
    {"\\IColds- x", "I:Colds", "ends in '-'"},
    {"\\IColds\\~ x", "I:Colds", "nothing may touch"},
    {"\\icolds", "i:colds", "upper case"},
    {"a \\x b", "", "\\x is no markup code"},
    {"ends with \\", "", "backslash at the end"},
    {"\\I alone", "", "followed by no word"},
    {"\\IAbcdefghij_abcdefghij_abcdefghij_abc", "I:Abcdefghij_abcdefghij_abcdefghij_abc", "at most 35"},
    {"\\IAbcdefghij_abcdefghij_abcdefghij_ab.", "I:Abcdefghij_abcdefghij_abcdefghij_ab", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, MarkupScan, testing::ValuesIn(kScanCases));

TEST(MarkupScan, NameReadsUnderscoresAsBlanks) {
  std::vector<HyperWordUse> words;
  std::vector<MarkupIssue> issues;
  ScanMarkupLine("\\HPanax_ginseng,", &words, &issues);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].name, "Panax ginseng");
  EXPECT_EQ(words[0].column, 1);
}

struct HeadingCase {
  const char* line;
  HeadingKind kind;
  int whole;
};

TEST(MarkupScan, HeadingsFollowTheLayoutRule) {
  const HeadingCase cases[] = {
      {"Synonyms: Panax", HeadingKind::kHeading, 1},
      {"Warnings:", HeadingKind::kWarning, 1},  // the reader's blank follows the colon
      {"Warnings: none", HeadingKind::kWarning, 1},
      {"Interactions: none", HeadingKind::kWarning, 0},
      {"Tincture: 2 ml", HeadingKind::kNone, 0},
      {"Remarks: none", HeadingKind::kNone, 0},
      {"Dose:2 ml", HeadingKind::kNone, 0},
      {"A line whose first colon is far too far away: Note: x", HeadingKind::kNone, 0},
  };
  for (const HeadingCase& c : cases) {
    std::string candidate;
    int whole = -1;
    EXPECT_EQ(LineHeadingOf(c.line, &candidate, &whole), c.kind) << c.line;
    EXPECT_EQ(whole, c.whole) << c.line;
  }
}

// The look-up model must find the record the reader's own look-up finds.
TEST(RecordLookup, AgreesWithTheReader) {
  const std::vector<std::string> keys = {"aloes", "aloe", "aloe vera", "sage", "sage brush", "sagex", "thyme ", "mint"};
  std::string plain;
  for (const std::string& k : keys) plain += ">" + k + "\nText of " + k + ".\n";
  std::string stored = plain;
  Scramble(stored.data(), stored.size());
  static HyperFile reader;
  reader.LoadScrambled(stored.data(), stored.size());
  RecordLookup lookup(keys);
  for (const char* key : {"aloe", "aloes", "aloe vera", "aloe ver", "sage", "sage b", "thyme", "thym", "mint", "min", "mints", "x"}) {
    const char* text = reader.GetRecord(key, 1);
    int found = lookup.Find(key);
    if (!text) {
      EXPECT_EQ(found, -1) << key;
      continue;
    }
    ASSERT_GE(found, 0) << key;
    std::string first(text, std::strcspn(text, "\n"));
    while (!first.empty() && first.back() == ' ') first.pop_back();
    std::string expected = keys[static_cast<std::size_t>(found)];
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(first, expected) << key;
  }
}
}  // namespace
