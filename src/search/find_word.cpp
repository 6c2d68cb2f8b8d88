#include "search/find_word.h"

#include <cstring>

WordFinder::WordFinder(const char* begin, const char* end, const char* word, std::size_t length)
    : begin_(begin), limit_(begin), word_(word), length_(length) {
  // With nothing to find, limit_ == begin_ leaves every search empty.
  if (!begin || !end || !word || !length || end < begin || static_cast<std::size_t>(end - begin) < length)
    return;
  limit_ = end - length + 1;
  lower_ = FoldCase(static_cast<unsigned char>(word[0]));
  upper_ = (lower_ >= 'a' && lower_ <= 'z') ? static_cast<unsigned char>(lower_ - ('a' - 'A')) : lower_;
}

const char* WordFinder::Advance(const char* from, unsigned char c) const {
  const void* p = std::memchr(from, c, static_cast<std::size_t>(limit_ - from));
  return p ? static_cast<const char*>(p) : limit_;
}

int WordFinder::RestMatches(const char* candidate) const {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(candidate);
  const unsigned char* w = reinterpret_cast<const unsigned char*>(word_);
  for (std::size_t i = 1; i < length_; ++i)
    if (FoldCase(t[i]) != FoldCase(w[i])) return 0;
  return 1;
}

const char* WordFinder::FindFrom(const char* from) {
  if (!from || from < begin_ || from >= limit_) return nullptr;
  const int twoCases = upper_ != lower_;
  if (!from_ || from < from_) {
    lower_at_ = upper_at_ = nullptr;
  }
  from_ = from;
  if (!lower_at_ || lower_at_ < from) lower_at_ = Advance(from, lower_);
  if (!twoCases) {
    upper_at_ = limit_;
  } else if (!upper_at_ || upper_at_ < from) {
    upper_at_ = Advance(from, upper_);
  }
  for (;;) {
    if (lower_at_ < upper_at_) {
      if (RestMatches(lower_at_)) return lower_at_;
      lower_at_ = Advance(lower_at_ + 1, lower_);
    } else if (upper_at_ < limit_) {
      if (RestMatches(upper_at_)) return upper_at_;
      upper_at_ = Advance(upper_at_ + 1, upper_);
    } else {
      return nullptr;
    }
  }
}

const char* FindWordCI(const char* text, const char* word) {
  if (!text || !word || !*text || !*word) return nullptr;
  const std::size_t length = std::strlen(word);
  WordFinder finder(text, text + std::strlen(text), word, length);
  return finder.FindFrom(text);
}
