#include "app/test_queries.h"

#include <cstring>

long TabFieldOf(const TabTable& tabs, int index, int field) {
  if (field == kTabFieldCount) return tabs.Count();
  if (field == kTabFieldCurrent) return tabs.Count() ? tabs.Current() : -1;
  const TabTable::Tab* tab = tabs.Get(index);
  if (!tab) return -1;
  switch (field) {
    case kTabFieldId:
      return tab->id;
    case kTabFieldLeft:
      return tab->geometry.left;
    case kTabFieldTop:
      return tab->geometry.top;
    case kTabFieldRight:
      return tab->geometry.right;
    case kTabFieldBottom:
      return tab->geometry.bottom;
    default:
      return -1;
  }
}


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
