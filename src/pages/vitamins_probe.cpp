#include "pages/vitamins_probe.h"

#include <cstring>

long HyperWordFieldOf(const HyperDocument& document, int scrollPosition, int index, int field) {
  if (field == kDocumentChar) {
    const char* text = document.Text();
    if (!text || index < 0 || index >= kHyperTextSize) return -1;
    // The buffer always holds a terminated text; nothing past its end is read.
    const std::size_t length = strnlen(text, kHyperTextSize);
    if (static_cast<std::size_t>(index) > length) return -1;
    return static_cast<unsigned char>(text[index]);
  }
  if (document.needsLayout || !document.hyperWords) return -1;
  const int count = document.hyperWordCount < kMaxHyperWords ? document.hyperWordCount : kMaxHyperWords;
  if (field == kHyperWordCount) return count;
  if (index < 0 || index >= count) return -1;
  const HyperWord& w = document.hyperWords[index];
  const long shift = static_cast<long>(scrollPosition) * document.lineHeight;
  switch (field) {
    case kHyperWordType:
      return static_cast<unsigned char>(w.type);
    case kHyperWordLeft:
      return w.left;
    case kHyperWordTop:
      return w.top - shift;
    case kHyperWordRight:
      return w.right;
    case kHyperWordBottom:
      return w.bottom - shift;
    default:
      return -1;
  }
}
