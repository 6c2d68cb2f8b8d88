#include "search/find_word.h"

#include <cstdint>
#include <cstring>

namespace {

int IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }

// Eight bytes at once, each letter A to Z lower-cased: a byte below 0x80
// whose low seven bits lie in 'A'..'Z' gains 0x20. The additions stay
// inside each byte, so no byte disturbs its neighbour.
inline std::uint64_t FoldCase8(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t low = x & (0x7F * kOnes);
  const std::uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
  const std::uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kOnes;
  const std::uint64_t upper = atLeastA & ~aboveZ & ~x & (0x80 * kOnes);
  return x | (upper >> 2);
}

inline std::uint64_t Load8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

WordFinder::WordFinder(const char* begin, const char* end, const char* word, std::size_t length,
                       std::size_t anchor)
    : begin_(begin), limit_(begin), word_(word), length_(length) {
  // With nothing to find, limit_ == begin_ leaves every search empty.
  if (!begin || !end || !word || !length || end < begin || static_cast<std::size_t>(end - begin) < length)
    return;
  limit_ = end - length + 1;
  anchor_ = anchor < length ? anchor : 0;
  for (std::size_t i = 0; i < length && i < kFoldedSize; ++i)
    folded_[i] = static_cast<char>(FoldCase(static_cast<unsigned char>(word[i])));
  first_ = FoldCase(static_cast<unsigned char>(word[0]));
  last_ = FoldCase(static_cast<unsigned char>(word[length - 1]));
  lower_ = FoldCase(static_cast<unsigned char>(word[anchor_]));
  upper_ = IsLower(lower_) ? static_cast<unsigned char>(lower_ - ('a' - 'A')) : lower_;
}

const char* WordFinder::Advance(const char* from, unsigned char c) const {
  const char* limit = limit_ + anchor_;
  const void* p = std::memchr(from, c, static_cast<std::size_t>(limit - from));
  return p ? static_cast<const char*>(p) : limit;
}

// The first and last characters go first: between them they turn away
// nearly every candidate that is not a match. The rest is compared eight
// bytes at a time against the folded copy of the word, the last eight
// overlapping where the length is no multiple of eight; a word too long for
// the copy has its tail compared byte by byte.
int WordFinder::Matches(const char* start) const {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(start);
  const std::size_t last = length_ - 1;
  if (FoldCase(t[0]) != first_ || FoldCase(t[last]) != last_) return 0;
  const std::size_t held = length_ < kFoldedSize ? length_ : kFoldedSize;
  if (held < 8) {
    for (std::size_t i = 1; i < last; ++i)
      if (FoldCase(t[i]) != static_cast<unsigned char>(folded_[i])) return 0;
    return 1;
  }
  std::size_t i = 0;
  for (; i + 8 <= held; i += 8)
    if (FoldCase8(Load8(start + i)) != Load8(folded_ + i)) return 0;
  if (i < held && FoldCase8(Load8(start + held - 8)) != Load8(folded_ + held - 8)) return 0;
  const unsigned char* w = reinterpret_cast<const unsigned char*>(word_);
  for (i = held; i < length_; ++i)
    if (FoldCase(t[i]) != FoldCase(w[i])) return 0;
  return 1;
}

const char* WordFinder::FindFrom(const char* from) {
  if (!from || from < begin_ || from >= limit_) return nullptr;
  const char* none = limit_ + anchor_;
  const char* at = from + anchor_;
  if (!from_ || from < from_) lower_at_ = upper_at_ = nullptr;
  from_ = from;
  if (!lower_at_ || lower_at_ < at) lower_at_ = Advance(at, lower_);
  if (upper_ == lower_) {
    upper_at_ = none;
  } else if (!upper_at_ || upper_at_ < at) {
    upper_at_ = Advance(at, upper_);
  }
  for (;;) {
    if (lower_at_ < upper_at_) {
      if (Matches(lower_at_ - anchor_)) return lower_at_ - anchor_;
      lower_at_ = Advance(lower_at_ + 1, lower_);
    } else if (upper_at_ < none) {
      if (Matches(upper_at_ - anchor_)) return upper_at_ - anchor_;
      upper_at_ = Advance(upper_at_ + 1, upper_);
    } else {
      return nullptr;
    }
  }
}

std::size_t ChooseAnchor(const char* word, std::size_t length, const unsigned* counts) {
  if (!word || !counts) return 0;
  // A second case costs a second cursor: about one pass over the text,
  // which a sample of 1/400 of it sees as a couple of occurrences.
  const unsigned long kSecondCase = 2;
  std::size_t best = 0;
  unsigned long bestScore = ~0ul;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = FoldCase(static_cast<unsigned char>(word[i]));
    unsigned long score = counts[c];
    if (IsLower(c)) score += counts[c - ('a' - 'A')] + kSecondCase;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

const char* FindWordCI(const char* text, const char* word) {
  if (!text || !word || !*text || !*word) return nullptr;
  const std::size_t length = std::strlen(word);
  WordFinder finder(text, text + std::strlen(text), word, length);
  return finder.FindFrom(text);
}
