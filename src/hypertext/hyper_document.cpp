#include "hypertext/hyper_document.h"

#include "base/path_util.h"

#include <cstring>

HyperDocument::HyperDocument()
    : text(new char[kHyperTextSize]()), hyperWords(new HyperWord[kMaxHyperWords]()) {}

int HyperDocument::SetText(const char* newText) {
  if (!newText) return 0;
  std::size_t length = std::strlen(newText);
  if (length >= static_cast<std::size_t>(kHyperTextSize)) return 0;
  char* t = text.get();
  std::memcpy(t, newText, length + 1);
  for (char* p = t; *p; ++p)
    if (*p == '\r') *p = ' ';
  for (char* p = t; static_cast<unsigned char>(*p) >= 0x20; ++p) *p = UpperAscii(*p);
  textLength = static_cast<std::uint16_t>(length);
  lineCount = 0;
  needsLayout = 1;
  return 1;
}

void HyperDocument::SetHighlights(int count, const char* const* terms) {
  highlightCount = 0;
  if (!terms) return;
  if (count > kMaxHighlights) count = kMaxHighlights;
  for (int i = 0; i < count; ++i) {
    const char* term = terms[i];
    if (!term || !*term) continue;  // an empty term would match everywhere
    std::size_t n = std::strlen(term);
    if (n > static_cast<std::size_t>(kHighlightSize - 1)) n = kHighlightSize - 1;
    std::memcpy(highlights[highlightCount], term, n);
    highlights[highlightCount][n] = 0;
    ++highlightCount;
  }
}
