#include "search/find_word.h"

#include <gtest/gtest.h>

#include <cstring>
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
  for (int round = 0; round < 4000; ++round) {
    std::string text(random() % 160, ' ');
    for (char& ch : text) ch = random() % 8 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    // Mostly short words; now and then one longer than eight bytes (compared
    // eight at a time) or than the finder's folded copy.
    const std::size_t length = round % 10 == 0 ? 1 + random() % 80 : 1 + random() % 4;
    std::string word(length, ' ');
    for (char& ch : word) ch = alphabet[random() % (alphabet.size() - 1)];
    // A long word is mostly taken from the text, so that it is found at times.
    if (length > 4 && text.size() > length && random() % 2) {
      std::size_t at = random() % (text.size() - length);
      word = text.substr(at, length);
      for (char& ch : word)
        if (random() % 3 == 0 && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    // Any anchor, also one past the word (which counts as 0), gives the same answers.
    const std::size_t anchor = random() % (word.size() + 1);
    WordFinder finder(text.data(), text.data() + text.size(), word.data(), word.size(), anchor);
    std::size_t from = 0;
    for (int step = 0; step < 12 && from <= text.size(); ++step) {
      long expected = NaiveFind(text, from, word);
      const char* found = finder.FindFrom(text.data() + from);
      ASSERT_EQ(Offset(text.data(), found), expected) << "round " << round << " from " << from << " anchor " << anchor;
      // Mostly forward, now and then back.
      from = random() % 5 == 0 ? random() % (text.size() + 1) : from + 1 + random() % 20;
    }
    if (!text.empty() && text.find('\0') == std::string::npos && word.find('\0') == std::string::npos) {
      ASSERT_EQ(Offset(text.c_str(), FindWordCI(text.c_str(), word.c_str())), NaiveFind(text, 0, word));
    }
  }
}

// Long words found and missed by one byte at each place, in both cases,
// across the eight-byte comparison and beyond the folded copy.
TEST(WordFinderTest, ComparesLongWordsByteForByte) {
  std::string text;
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>('a' + i % 26));
  for (std::size_t length : {8u, 9u, 15u, 16u, 17u, 63u, 64u, 65u, 120u}) {
    const std::size_t at = 7;
    std::string word = text.substr(at, length);
    for (std::size_t i = 0; i < length; i += 3) word[i] = static_cast<char>(word[i] - 'a' + 'A');
    WordFinder finder(text.data(), text.data() + text.size(), word.data(), word.size(), length / 2);
    EXPECT_EQ(finder.FindFrom(text.data()), text.data() + at) << length;
    for (std::size_t i = 0; i < length; ++i) {
      std::string wrong = word;
      wrong[i] = '#';
      WordFinder miss(text.data(), text.data() + text.size(), wrong.data(), wrong.size(), i == 0 ? 1 : 0);
      EXPECT_EQ(miss.FindFrom(text.data()), nullptr) << length << " at " << i;
    }
  }
}

struct AnchorCase {
  const char* word;
  std::size_t anchor;
};

class ChooseAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

// Counts as in English text: e and t common, z and q rare, upper-case
// letters rarer than lower-case ones, digits in between.
TEST_P(ChooseAnchorTest, TakesTheRarestCharacter) {
  unsigned counts[256] = {};
  for (int c = 'a'; c <= 'z'; ++c) counts[c] = 40;
  for (int c = 'A'; c <= 'Z'; ++c) counts[c] = 2;
  counts['e'] = counts['t'] = 120;
  counts['z'] = counts['q'] = 1;
  counts['Q'] = 30;
  counts[' '] = 200;
  for (int c = '0'; c <= '9'; ++c) counts[c] = 10;
  const AnchorCase& c = GetParam();
  EXPECT_EQ(ChooseAnchor(c.word, std::strlen(c.word), counts), c.anchor) << c.word;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseAnchorTest,
                         ::testing::Values(AnchorCase{"breeze", 4}, AnchorCase{"ZEBRA", 0},  // either case of z
                                           AnchorCase{"bread", 0},                           // a tie: the first
                                           AnchorCase{"quiz", 3},  // q is rare but Q is not
                                           AnchorCase{"vitamin b12", 9},  // a digit has one case
                                           AnchorCase{"sore throat", 0}, AnchorCase{"e", 0}, AnchorCase{"", 0}));

TEST(ChooseAnchorMissingTest, NoWordOrNoCountsAnchorsAtTheStart) {
  unsigned counts[256] = {};
  EXPECT_EQ(ChooseAnchor(nullptr, 3, counts), 0u);
  EXPECT_EQ(ChooseAnchor("abc", 3, nullptr), 0u);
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
