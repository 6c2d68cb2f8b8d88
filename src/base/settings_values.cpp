#include "base/settings_values.h"

#include <climits>
#include <cstdio>
#include <cstring>

int ParseFlag(const char* text) { return text && (text[0] == 'Y' || text[0] == 'y'); }

const char* FlagText(int on) { return on ? "YES" : "NO"; }

namespace {
int IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

int ParseNumber(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  int negative = 0;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

int NumberText(int value, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  int n = std::snprintf(out, size, "%d", value);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

void DecodeAbacus(const char* text, int rods[kAbacusRods]) {
  if (!text) return;
  for (int i = 0; i < kAbacusRods && text[i]; ++i)
    rods[i] = static_cast<unsigned char>(text[i]) - '0';
}

void EncodeAbacus(const int rods[kAbacusRods], char out[kSavedAbacusRods + 1]) {
  for (int i = 0; i < kSavedAbacusRods; ++i) {
    int v = rods[i];
    if (v < 0) v = 0;
    if (v > '~' - '0') v = '~' - '0';
    out[i] = static_cast<char>('0' + v);
  }
  out[kSavedAbacusRods] = 0;
}

void DecodeWinSize(const char* text, int rect[4]) {
  std::size_t n = text ? std::strlen(text) : 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t at = static_cast<std::size_t>(i) * 5;
    rect[i] = at < n ? ParseNumber(text + at) : 0;
  }
}

int EncodeWinSize(const int rect[4], char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  for (int i = 0; i < 4; ++i)
    if (rect[i] < -999 || rect[i] > 9999) return 0;
  int n = std::snprintf(out, size, "%4i %4i %4i %4i", rect[0], rect[1], rect[2], rect[3]);
  if (n <= 0 || static_cast<std::size_t>(n) >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}
