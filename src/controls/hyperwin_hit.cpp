/*
 * Maps a window point into document coordinates and finds the hyperword there. The search
 * considers only the types the kind accepts and answers with an index into the document's table,
 * so the index is good only while that table stays as it is.
 */
#include "controls/hyperwin_hit.h"

Point ToDocument(int clientX, int clientY, int scrollPosition, int lineHeight) {
  // Widened before multiplying, so the limits below see the true sum: client y 30, position 4 and
  // line height 16 give 94.
  long long y = static_cast<long long>(clientY) + static_cast<long long>(scrollPosition) * lineHeight;
  // Positions and line heights are small; a damaged scroll position must not
  // wrap around into a box.
  if (y > 0x3FFFFFFF) y = 0x3FFFFFFF;
  if (y < -0x3FFFFFFF) y = -0x3FFFFFFF;
  return Point{clientX, static_cast<int>(y)};
}

int HitKindAccepts(HitKind kind, char type) {
  switch (kind) {
    case HitKind::kAny: return 1;
    case HitKind::kClickable: return type != '~' && type != '_';
    case HitKind::kDefinition: return type == 'I' || type == 'A';
  }
  return 0;
}

int HitHyperWord(const HyperDocument& document, Point point, HitKind kind) {
  if (!document.hyperWords) return -1;
  int count = document.hyperWordCount;
  if (count > kMaxHyperWords) count = kMaxHyperWords;
  for (int i = 0; i < count; ++i) {
    const HyperWord& w = document.hyperWords[i];
    if (!HitKindAccepts(kind, w.type)) continue;
    if (point.x >= w.left && point.x < w.right && point.y >= w.top && point.y < w.bottom) return i;
  }
  return -1;
}

int IsMenuWordType(char type) { return type == 'V' || type == 'H' || type == 'I' || type == 'A'; }
