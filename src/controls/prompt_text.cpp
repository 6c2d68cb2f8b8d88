#include "controls/prompt_text.h"

#include <cstring>

#include "hypertext/hyper_word.h"

std::size_t PreparePromptText(const char* text, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  std::size_t n = 0;
  if (text) {
    while (n + 1 < size && text[n]) ++n;
    std::memcpy(out, text, n);
  }
  out[n] = 0;
  StripCodes(out);
  return std::strlen(out);
}
