#include "hypertext/layout_draw.h"

#include <cstring>

#include "hypertext/hyper_word.h"
#include "hypertext/layout_headings.h"

namespace {
int Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

int SameNoCase(const char* a, const char* b, int n) {
  for (int i = 0; i < n; ++i)
    if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return 0;
  return 1;
}

int TermLength(const char* term) {
  // The slots may be filled directly; never read past one.
  const void* end = std::memchr(term, 0, kHighlightSize - 1);
  return end ? static_cast<int>(static_cast<const char*>(end) - term) : kHighlightSize - 1;
}
}  // namespace

int FindHighlight(const HyperDocument& document, const char* text, int length, int from,
                  int* termLength) {
  int count = document.highlightCount;
  if (count > kMaxHighlights) count = kMaxHighlights;
  if (count <= 0) return -1;
  int lengths[kMaxHighlights];
  for (int t = 0; t < count; ++t) lengths[t] = TermLength(document.highlights[t]);
  for (int p = from; p < length; ++p) {
    for (int t = 0; t < count; ++t) {
      int n = lengths[t];
      if (n == 0 || n > length - p) continue;
      if (SameNoCase(text + p, document.highlights[t], n)) {
        *termLength = n;
        return p;
      }
    }
  }
  return -1;
}

int DrawSegment(LayoutState& state, int x, int y, const char* text, int length, int underline) {
  if (length <= 0) return 0;
  int width = state.surface->MeasureText(state.font, text, length).cx;
  state.surface->DrawString(state.font, x, y, text, length, state.textColour, state.opaque,
                            kColourHighlight);
  if (underline) {
    int endsInBlank = text[length - 1] == ' ';
    int from = x;
    // Join the rule of the previous piece, which stopped one blank short.
    if (state.lastUnderlined && state.blankEndValid && state.blankEndY == y) from -= state.blankWidth;
    int to = x + width - (endsInBlank ? state.blankWidth : 0);
    int ruleY = y + state.lineHeight;
    state.surface->DrawLine(from, ruleY, to, ruleY, state.pen);
    state.lastUnderlined = 1;
    if (endsInBlank) {
      state.blankEndValid = 1;
      state.blankEndY = y;
    }
  } else {
    state.lastUnderlined = 0;
    state.blankEndValid = 0;
  }
  return width;
}

int DrawRun(LayoutState& state, int x, int y, const char* text, int length, SurfaceFont body,
            int draw, int underline) {
  if (length <= 0) return 0;
  int colon = -1;
  for (int i = 0; i + 1 < length && i < kLayoutColonLimit; ++i) {
    if (text[i] == ':' && text[i + 1] == ' ') {
      colon = i;
      break;
    }
  }
  if (!draw) return state.surface->MeasureText(state.font, text, length).cx;

  int total = 0;
  int cur = 0;
  int prefixPending = colon >= 0;
  for (;;) {
    int termLength = 0;
    int occurrence = FindHighlight(*state.document, text, length, cur, &termLength);
    if (prefixPending && (occurrence < 0 || colon < occurrence)) {
      // A highlight that covered the colon has drawn it already.
      if (colon >= cur) {
        total += DrawSegment(state, x + total, y, text + cur, colon + 1 - cur, underline);
        cur = colon + 1;
      }
      prefixPending = 0;
      state.font = body;
      state.textColour = state.normalColour;
      continue;
    }
    if (occurrence < 0) {
      total += DrawSegment(state, x + total, y, text + cur, length - cur, underline);
      return total;
    }
    total += DrawSegment(state, x + total, y, text + cur, occurrence - cur, underline);
    state.opaque = 1;
    total += DrawSegment(state, x + total, y, text + occurrence, termLength, underline);
    state.opaque = 0;
    cur = occurrence + termLength;
  }
}
