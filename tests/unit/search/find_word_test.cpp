#include "search/find_word.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The plain algorithm: every position in turn, both sides lower-cased
// (letters A to Z only).
long NaiveFind(const std::string& text, std::size_t from, const std::string& word) {
  if (word.empty() || text.size() < word.size()) return -1;
  for (std::size_t p = from; p + word.size() <= text.size(); ++p) {
    std::size_t i = 0;
    while (i < word.size() && FoldCase(static_cast<unsigned char>(text[p + i])) ==
                                  FoldCase(static_cast<unsigned char>(word[i])))
      ++i;
    if (i == word.size()) return static_cast<long>(p);
  }
  return -1;
}

long Offset(const char* text, const char* found) { return found ? static_cast<long>(found - text) : -1; }

struct FindCase {
  const char* text;
  const char* word;
  long expected;  // offset of the occurrence, -1 for none
};

class FindWordCITest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindWordCITest, FindsTheFirstOccurrenceIgnoringCase) {
  const FindCase& c = GetParam();
  EXPECT_EQ(Offset(c.text, FindWordCI(c.text, c.word)), c.expected) << c.text << " / " << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindWordCITest,
    ::testing::Values(FindCase{"Inflammation", "inflam", 0},   // a prefix of a longer word
                      FindCase{"Relieves headache", "ache", 13},  // inside a longer word
                      FindCase{"HEADACHE", "AcHe", 4},            // case on both sides
                      FindCase{"aaab", "aab", 1},                 // a failed candidate overlaps the match
                      FindCase{"abAB", "ab", 0},                  // the earlier of the two cases
                      FindCase{"xxABxab", "ab", 2},
                      FindCase{"sore, throat", "sore throat", -1},
                      FindCase{"a sore throat", "sore throat", 2},
                      FindCase{"ache", "headache", -1},           // word longer than the text
                      FindCase{"[abc", "{abc", -1},               // only A to Z have two cases
                      FindCase{"`abc", "@abc", -1},
                      FindCase{"\xC9t\xC9", "\xE9t\xE9", -1},
                      FindCase{"1 + 2", "+ 2", 2},                // a first character with one case
                      FindCase{"", "a", -1}, FindCase{"a", "", -1}, FindCase{"abc", "abc", 0}));

TEST(FindWordCIMissingTest, MissingTextOrWordFindsNothing) {
  EXPECT_EQ(FindWordCI(nullptr, "a"), nullptr);
  EXPECT_EQ(FindWordCI("a", nullptr), nullptr);
  EXPECT_EQ(FindWordCI(nullptr, nullptr), nullptr);
}

// The finder's cursors survive between searches: searches from ascending
// positions, from positions further back, and in texts holding NUL bytes
// and every byte value must all give the plain algorithm's answer.
TEST(WordFinderTest, AgreesWithThePlainAlgorithmOnRandomTexts) {
  std::mt19937 random(20240611);
  const std::string alphabet = std::string("aAbBcC ab\n>\xE1\xC1[{") + '\0';
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 120, ' ');
    for (char& ch : text) ch = random() % 8 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    std::string word(1 + random() % 4, ' ');
    for (char& ch : word) ch = alphabet[random() % (alphabet.size() - 1)];
    WordFinder finder(text.data(), text.data() + text.size(), word.data(), word.size());
    std::size_t from = 0;
    for (int step = 0; step < 12 && from <= text.size(); ++step) {
      long expected = NaiveFind(text, from, word);
      const char* found = finder.FindFrom(text.data() + from);
      ASSERT_EQ(Offset(text.data(), found), expected) << "round " << round << " from " << from;
      // Mostly forward, now and then back.
      from = random() % 5 == 0 ? random() % (text.size() + 1) : from + 1 + random() % 20;
    }
    if (!text.empty() && text.find('\0') == std::string::npos && word.find('\0') == std::string::npos) {
      ASSERT_EQ(Offset(text.c_str(), FindWordCI(text.c_str(), word.c_str())), NaiveFind(text, 0, word));
    }
  }
}

TEST(WordFinderTest, AnEmptyFinderOrWordFindsNothing) {
  const char text[] = "abc";
  WordFinder none;
  EXPECT_EQ(none.FindFrom(text), nullptr);
  WordFinder empty(text, text + 3, "", 0);
  EXPECT_EQ(empty.FindFrom(text), nullptr);
  WordFinder outside(text, text + 3, "c", 1);
  EXPECT_EQ(outside.FindFrom(text + 3), nullptr);
  EXPECT_EQ(outside.FindFrom(nullptr), nullptr);
  EXPECT_EQ(outside.FindFrom(text + 2), text + 2);
}

}  // namespace
