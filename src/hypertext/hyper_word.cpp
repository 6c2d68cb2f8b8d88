#include "hypertext/hyper_word.h"

int IsHyperWordType(char c) {
  switch (c) {
    case 'A': case 'a': case 'H': case 'h': case 'I': case 'i':
    case 'R': case 'r': case 'V': case 'v':
      return 1;
    default:
      return 0;
  }
}

Colour HyperWordColour(char type) {
  switch (type) {
    case 'A': case 'a': return kColourTypeA;
    case 'H': case 'h': return kColourTypeH;
    case 'I': case 'i': return kColourTypeI;
    case 'R': case 'r': return kColourTypeR;
    case 'V': case 'v': return kColourTypeV;
    default: return kColourBlack;
  }
}

void StripCodes(char* text) {
  if (!text) return;
  char* out = text;
  for (const char* in = text; *in;) {
    if (*in == '\\') {
      ++in;
      if (*in) ++in;  // a backslash at the very end has no code after it
      continue;
    }
    *out++ = *in++;
  }
  *out = 0;
  for (char* p = text; *p; ++p)
    if (*p == '_') *p = ' ';
}
