// Case-insensitive substring search over 8-bit text, the letters A to Z
// being the only ones with two cases. Used by the full-text search; a match
// is any substring, also inside a longer word ("ache" finds "headache").
#pragma once

#include <cstddef>

// The letter A to Z lower-cased; every other byte as it is.
inline unsigned char FoldCase(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The position of the first occurrence of word in text, ignoring the case
// of the letters; none when either is missing or empty, or when the word
// does not occur.
const char* FindWordCI(const char* text, const char* word);

// Forward searches for one word in one text [begin, end) that need no
// terminator and may hold NUL bytes: a one-character skip, memchr finding
// the candidates for one character of the word (the anchor; the first
// unless told otherwise) and the whole word compared only there. A letter
// has two cases, each with a cursor of its own that is kept between
// searches and moved only when passed, so that the rarer case costs one
// long memchr now and then, and a case that never occurs costs one pass in
// all. Whichever the anchor, the answer is the earliest occurrence.
class WordFinder {
 public:
  // Finds nothing.
  WordFinder() : WordFinder(nullptr, nullptr, nullptr, 0) {}
  // The word's length bytes stay the caller's and must outlive the finder.
  // An anchor at or beyond the length counts as 0.
  WordFinder(const char* begin, const char* end, const char* word, std::size_t length, std::size_t anchor = 0);
  // The first occurrence that starts at or after from and lies wholly inside
  // the text; none when there is none. Searches from ascending positions
  // reuse the cursors; one from further back starts them afresh.
  const char* FindFrom(const char* from);

 private:
  const char* Advance(const char* from, unsigned char c) const;
  int Matches(const char* start) const;

  const char* begin_;
  const char* limit_;  // one past the last position a whole occurrence can start at
  const char* word_;
  std::size_t length_;
  std::size_t anchor_ = 0;
  unsigned char first_ = 0;  // the word's first and last characters, lower-cased
  unsigned char last_ = 0;
  // The word lower-cased, as far as it fits (a search term always does).
  static constexpr std::size_t kFoldedSize = 64;
  char folded_[kFoldedSize] = {};
  unsigned char lower_ = 0;
  unsigned char upper_ = 0;   // as lower_ when the anchor is no letter
  const char* from_ = nullptr;   // the cursors are valid for searches from here on
  // The next anchor character of each case at or after from_ + anchor_,
  // limit_ + anchor_ for none.
  const char* lower_at_ = nullptr;
  const char* upper_at_ = nullptr;
};

// The rarer a character, the better an anchor: the position in word whose
// character, both cases counted, has the lowest count in counts (a table
// of 256 byte counts, say of a sample of the text to be searched), a letter
// whose two cases must both be looked for paying a little more. The first
// such position wins a tie; 0 for an empty word.
std::size_t ChooseAnchor(const char* word, std::size_t length, const unsigned* counts);
