#include "pages/vitamins_probe.h"

long HyperWordFieldOf(const HyperDocument& document, int scrollPosition, int index, int field) {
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
