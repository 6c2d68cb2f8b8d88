#include "pages/product_page.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr ProductModeTexts kModes[kProductModes] = {
    {"IDB_LPX", "IDB_LPX", "Search by Product", "Products", "", nullptr},
    {"IDB_INGREDIENT", "IDB_INGREDIENT", "Search by Ingredient", "Ingredients", "with", "VitID"},
    {"IDB_HERBDOWN", "IDB_HERBUP", "Search by Herb", "Herbs", "with", "HerbID"},
};

constexpr int kFieldAt[7] = {5, 17, 27, 37, 47, 57, 67};

int Saved(int value) { return value < 0 || value > 9999 ? kNoSelection : value; }

int ReadNumberAt(const char* text, std::size_t length, int at, int missing) {
  if (at < 0 || static_cast<std::size_t>(at) >= length) return missing;
  long value = 0;
  for (const char* p = text + at; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > 0x7FFFFFFF / 10) break;
  }
  return static_cast<int>(value);
}

}  // namespace

const ProductModeTexts* ProductModeOf(int modeNumber) {
  return modeNumber >= 0 && modeNumber < kProductModes ? &kModes[modeNumber] : nullptr;
}

int ProductButtonOfLetter(char letter) {
  const char* at = letter ? std::strchr("LVH", letter) : nullptr;
  return at ? static_cast<int>(at - "LVH") : -1;
}

int BrowsingCaption(int modeNumber, int count, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  const ProductModeTexts* texts = ProductModeOf(modeNumber);
  if (!texts) texts = &kModes[kModeProducts];
  std::snprintf(out, size, "%s (%i)", texts->captionWord, count);
  return 1;
}

int ProductResultsCaption(int modeNumber, const char* name, int count, char* out, std::size_t size) {
  const ProductModeTexts* texts = ProductModeOf(modeNumber);
  if (!texts || !out || size == 0) return 0;
  std::snprintf(out, size, "%s %s %s (%i)", kModes[kModeProducts].captionWord, texts->resultsWord, name ? name : "",
                count);
  return 1;
}

int ProductLineCaption(const char* lineName, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  std::snprintf(out, size, "%s Products", lineName ? lineName : "");
  return 1;
}

int FormatProductContent(const ProductSavedState& s, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  const int n = std::snprintf(out, size, "Mode:%06i  LID:%04i  VID:%04i  HID:%04i  SID:%04i  PID:%04i PSID:%04i",
                              static_cast<int>(s.mode), Saved(s.productSelection), Saved(s.ingredientSelection),
                              Saved(s.herbSelection), Saved(s.categoryId), Saved(s.resultsSelection),
                              Saved(s.shownProduct));
  return n > 0 && static_cast<std::size_t>(n) < size;
}

int ParseProductContent(const char* text, ProductSavedState* state) {
  if (!text || !state) return 0;
  const std::size_t length = std::strlen(text);
  if (length <= static_cast<std::size_t>(kFieldAt[0])) return 0;
  ProductSavedState s;
  s.mode = static_cast<std::uint16_t>(ReadNumberAt(text, length, kFieldAt[0], 0));
  s.productSelection = ReadNumberAt(text, length, kFieldAt[1], kNoSelection);
  s.ingredientSelection = ReadNumberAt(text, length, kFieldAt[2], kNoSelection);
  s.herbSelection = ReadNumberAt(text, length, kFieldAt[3], kNoSelection);
  s.categoryId = ReadNumberAt(text, length, kFieldAt[4], 0);
  s.resultsSelection = ReadNumberAt(text, length, kFieldAt[5], kNoSelection);
  s.shownProduct = ReadNumberAt(text, length, kFieldAt[6], kNoSelection);
  *state = s;
  return 1;
}

LabelText LabelTextOf(const Rect& label, double bandTop, double bandBottom) {
  LabelText t;
  const int h = label.Height();
  t.band = {label.left, label.top + static_cast<int>(bandTop * h), label.right,
            label.top + static_cast<int>(bandBottom * h)};
  t.fontHeight = 3 * (label.Width() / 30);
  return t;
}

Rect WebButtonRect(const Rect& pane) { return {pane.left, pane.top - 24, pane.left + 20, pane.top - 4}; }

LabelPrint LabelPrintOf(int printableWidth, int offsetX, int offsetY, int screenWidth, int labelWidth,
                        int labelHeight, double bandTop, double bandBottom) {
  LabelPrint p;
  if (screenWidth <= 0) return p;
  p.scale = 2 * ((printableWidth - offsetX) / screenWidth);
  // The label keeps its place from the offsets on both edges, so that the
  // name's band lies on it at any offset.
  const int width = static_cast<int>(static_cast<double>(labelWidth) * p.scale);
  const double height = static_cast<double>(labelHeight) * p.scale;
  p.label = {offsetX, offsetY, offsetX + width, offsetY + static_cast<int>(height)};
  p.text.band = {offsetX, offsetY + static_cast<int>(bandTop * height), offsetX + width,
                 offsetY + static_cast<int>(bandBottom * height)};
  p.text.fontHeight = 3 * (width / 30);
  return p;
}
