#include "pages/search_page.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr SearchModeTexts kModes[kSearchModes] = {
    {"IDB_HERBDOWN", "IDB_HERBUP", "Search by Herb", "Herbs", "HyprHerb.fwd", "HyprHerb.fwd"},
    {"IDB_VITDOWN", "IDB_VITDOWN", "Search by Components", "Vitamins", "HyprVita.fwd", "Hyprvita.fwd"},
    {"IDB_LPX", "IDB_LPX", "Search by Product", "Products", "hyprprod.fwd", "hyprprod.fwd"},
};
}  // namespace

const SearchModeTexts* SearchModeOf(int modeNumber) {
  return modeNumber >= 0 && modeNumber < kSearchModes ? &kModes[modeNumber] : nullptr;
}

int SearchModeOfLetter(char letter) {
  switch (letter) {
    case 'H': return kSearchHerbs;
    case 'V': return kSearchComponents;
    case 'L': return kSearchProducts;
    default: return -1;
  }
}

void SearchCaption(const char* expression, int count, char* out, std::size_t size) {
  if (!out || size == 0) return;
  char tail[24];
  const int tailLength = std::snprintf(tail, sizeof tail, " (%i)", count);
  const std::size_t fixed = std::strlen("Search: ") + static_cast<std::size_t>(tailLength > 0 ? tailLength : 0);
  if (fixed >= size) {
    std::snprintf(out, size, "Search:%s", tail);
    return;
  }
  const char* text = expression ? expression : "";
  const int room = static_cast<int>(size - 1 - fixed);
  std::snprintf(out, size, "Search: %.*s%s", room, text, tail);
}

int RestoredSearchMode(int saved, int haveProducts) {
  const int mode = saved & 0x7FFF;
  if (mode > kSearchProducts || (mode == kSearchProducts && !haveProducts)) return kSearchHerbs;
  return mode;
}
