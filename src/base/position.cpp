#include "base/position.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/reporter.h"
#include "base/settings.h"
#include "base/settings_key.h"

namespace {

constexpr float kScale = 4000.0f;

int IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The next piece of text at *p, copied into piece; 0 when there is none.
int NextPiece(const char** p, char* piece, std::size_t size) {
  const char* s = *p;
  while (*s && IsSeparator(*s)) ++s;
  if (!*s) return 0;
  std::size_t n = 0;
  for (; *s && !IsSeparator(*s); ++s)
    if (n + 1 < size) piece[n++] = *s;
  piece[n] = 0;
  *p = s;
  return 1;
}

int ToInt(double v, int* out) {
  if (!std::isfinite(v)) return 0;
  v = std::trunc(v);
  if (v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX)) return 0;
  *out = static_cast<int>(v);
  return 1;
}

}  // namespace

int FormatPosition(int x, int y, int clientWidth, int clientHeight, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  if (clientWidth <= 0 || clientHeight <= 0) return 0;
  const float xs = static_cast<float>(x) * kScale / static_cast<float>(clientWidth);
  const float ys = static_cast<float>(y) * kScale / static_cast<float>(clientHeight);
  int n = std::snprintf(out, size, "%f %f %f", static_cast<double>(kScale), static_cast<double>(xs),
                        static_cast<double>(ys));
  if (n <= 0 || static_cast<std::size_t>(n) >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int ParsePosition(const char* text, int clientWidth, int clientHeight, int* x, int* y) {
  if (!text || !x || !y) return 0;
  double v[3];
  const char* p = text;
  for (double& value : v) {
    char piece[kPositionTextSize];
    if (!NextPiece(&p, piece, sizeof piece)) return 0;
    value = std::strtod(piece, nullptr);
  }
  if (v[0] == 0 || !std::isfinite(v[0])) return 0;
  int nx, ny;
  if (!ToInt(clientWidth * v[1] / v[0], &nx) || !ToInt(clientHeight * v[2] / v[0], &ny)) return 0;
  *x = nx;
  *y = ny;
  return 1;
}

void ReadPosition(int& x, int& y, const char* name, int clientWidth, int clientHeight) {
  if (!TheSettings().SavePosition) return;
  StoreKey key = OpenProgramKey();
  char text[kPositionTextSize];
  if (!key.ReadText(name, text, sizeof text)) return;
  ParsePosition(text, clientWidth, clientHeight, &x, &y);
}

void WritePosition(int x, int y, const char* name, int clientWidth, int clientHeight) {
  if (!TheSettings().SavePosition) return;
  char text[kPositionTextSize];
  if (!FormatPosition(x, y, clientWidth, clientHeight, text, sizeof text)) return;
  StoreKey key = OpenProgramKey();
  if (!key.WriteText(name, text)) ReportError("Register Failed", "Error");
}

