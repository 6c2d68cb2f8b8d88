#include "pages/page_values.h"

#include <cstdio>

int PageValueName(const char* pageName, const char* word, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  if (!pageName || !word) return 0;
  const int n = std::snprintf(out, size, "%s\\%s", pageName, word);
  if (n < 0 || static_cast<std::size_t>(n) >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}
