// The search's answers against the plain algorithm (search_test_support.h)
// on thousands of random expressions over random files: the skipping of
// terms, the jumps over records and the skip on each term's rarest
// character must never change a result.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "search_test_support.h"

namespace {

using search_test::PlainSearch;
using search_test::SearchFixture;

class SearchEquivalenceTest : public SearchFixture {};

TEST_F(SearchEquivalenceTest, AgreesWithThePlainAlgorithm) {
  std::mt19937 random(77031);
  // Words often alike, so terms are sometimes found, sometimes not, and
  // partly overlap; bytes that end titles and terms; rare words, so that
  // long runs of records hold no term.
  static const char* const kWords[] = {"ab", "Ab", "ba", "abc", "CAB", "b c", "ca", "aab", "a", "b", "c",
                                       "rare", "RARER", "|", "&", "\"", "\t", "\xE9", "x>", "  ", "\r"};
  static const char* const kTokens[] = {"ab", "ba", "abc", "cab", "b", "a", "c", "aab", "rare", "rarer", "zz",
                                        "|", "&", "\"", "\"b c\"", "\"ab", "\t", "\xE9", "x>y", "\"\"", "A|B"};
  auto pick = [&](auto& list) { return std::string(list[random() % (sizeof list / sizeof list[0])]); };
  auto words = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      s += pick(kWords);
      if (random() % 3) s += ' ';
      if (random() % 11 == 0) s += '\n';
    }
    return s;
  };
  int checked = 0;
  int listed = 0;
  for (int file = 0; file < 60; ++file) {
    std::string plain = random() % 4 ? "" : words(3);
    const int records = 1 + static_cast<int>(random() % 90);
    const int rarity = 1 + static_cast<int>(random() % 4);
    for (int r = 0; r < records; ++r) {
      plain += ">" + words(1 + random() % 3) + (random() % 2 ? "\n" : "\r\n");
      if (random() % rarity == 0) plain += words(random() % 12);
      else plain += "zz yy\n";
    }
    std::string path = Write(plain, "f" + std::to_string(file) + ".fwd");
    for (int e = 0; e < 60; ++e) {
      std::string expression;
      const int tokens = static_cast<int>(random() % 8);
      for (int i = 0; i < tokens; ++i) expression += pick(kTokens) + std::string(random() % 3 ? " " : "");
      int count = -1;
      std::vector<std::string> fast = SearchAt(path, expression, &count);
      ASSERT_EQ(fast, PlainSearch(*reader_)) << "expression [" << expression << "] file " << file;
      ASSERT_EQ(count, static_cast<int>(fast.size()));
      ++checked;
      listed += count;
    }
  }
  EXPECT_EQ(checked, 3600);
  // Both outcomes occur often enough to mean something.
  EXPECT_GT(listed, 3600);
}

}  // namespace
