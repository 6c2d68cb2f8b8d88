#include "pages/product_page.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/association.h"
#include "base/messages.h"

namespace {

constexpr ProductModeTexts kModes[kProductModes] = {
    {"IDB_LPX", "IDB_LPX", "Search by Product", "Products", "", nullptr},
    {"IDB_INGREDIENT", "IDB_INGREDIENT", "Search by Ingredient", "Ingredients", "with", "VitID"},
    {"IDB_HERBDOWN", "IDB_HERBUP", "Search by Herb", "Herbs", "with", "HerbID"},
};

constexpr int kFieldAt[7] = {5, 17, 27, 37, 47, 57, 67};

int Saved(int value) { return value < 0 || value > 9999 ? kNoSelection : value; }

double Fraction(double f) { return f > 0 ? (f < 1 ? f : 1) : 0; }

// The band's fractions held to 0 ... 1, the top not below the bottom.
void HoldBand(double* top, double* bottom) {
  *top = Fraction(*top);
  *bottom = Fraction(*bottom);
  if (*top > *bottom) {
    const double t = *top;
    *top = *bottom;
    *bottom = t;
  }
}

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
  if (!lineName || !*lineName)
    std::snprintf(out, size, "Products");
  else
    std::snprintf(out, size, "%s Products", lineName);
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

ProductListKind ListKindOfMode(std::uint16_t mode) {
  const int number = mode & 0x7FFF;
  if (number > kModeHerbs) return ProductListKind::kProducts;
  if (mode & kProductResults)
    return number == kModeProducts ? ProductListKind::kProducts : ProductListKind::kResults;
  if (number == kModeIngredients) return ProductListKind::kIngredients;
  if (number == kModeHerbs) return ProductListKind::kHerbs;
  return ProductListKind::kProducts;
}

std::uint16_t UsableMode(std::uint16_t mode) {
  const int number = mode & 0x7FFF;
  if (number > kModeHerbs || mode == kProductResults) return kModeProducts;
  return mode;
}

LabelText LabelTextOf(const Rect& label, double bandTop, double bandBottom) {
  HoldBand(&bandTop, &bandBottom);
  LabelText t;
  const int h = label.Height();
  t.band = {label.left, label.top + static_cast<int>(bandTop * h), label.right,
            label.top + static_cast<int>(bandBottom * h)};
  t.fontHeight = 3 * (label.Width() / 30);
  return t;
}

Rect WebButtonRect(const Rect& pane) { return {pane.left, pane.top - 24, pane.left + 20, pane.top - 4}; }

namespace {
constexpr Rect kOffScreenButton{-32000, -32000, -31980, -31980};
}

Rect WebButtonPlace(const Rect& pane, int webAvailable, const char* webAddress) {
  if (!webAvailable || !webAddress || !webAddress[0]) return kOffScreenButton;
  return WebButtonRect(pane);
}

int LineCaptionLeft(const Rect& pane, const Rect& webButton) {
  return webButton == WebButtonRect(pane) ? pane.left + 23 : pane.left;
}

LabelName FitLabelName(const LabelText& label, MeasureName measure, void* context) {
  LabelName fit;
  const Rect& band = label.band;
  int height = label.fontHeight;
  TextSize size;
  if (measure && height > 0) {
    for (;;) {
      size = measure(height, band.Width(), context);
      if ((size.cx <= band.Width() && size.cy <= band.Height()) || height <= kSmallestLabelFont) break;
      const int smaller = height * 9 / 10;
      height = smaller < height - 1 ? smaller : height - 1;
      if (height < kSmallestLabelFont) height = kSmallestLabelFont;
    }
  }
  fit.fontHeight = height;
  // Lines taller than the band start at its top; narrower ones are centred
  // by the drawing itself across the band's width.
  const int spare = band.Height() - size.cy;
  const int top = band.top + (spare > 0 ? spare / 2 : 0);
  fit.text = {band.left, top, band.right, top + (size.cy > 0 ? size.cy : 0)};
  return fit;
}

LabelPrint LabelPrintOf(int printableWidth, int offsetX, int offsetY, int screenWidth, int labelWidth,
                        int labelHeight, double bandTop, double bandBottom, int printableHeight) {
  LabelPrint p;
  if (screenWidth <= 0) return p;
  HoldBand(&bandTop, &bandBottom);
  p.scale = 2 * ((printableWidth - offsetX) / screenWidth);
  // Inside the page: the largest whole scale that keeps the label within
  // the printable area right and below its offsets, and never below 1.
  if (labelWidth > 0 && p.scale * labelWidth > printableWidth - offsetX)
    p.scale = (printableWidth - offsetX) / labelWidth;
  if (printableHeight > 0 && labelHeight > 0 && p.scale * labelHeight > printableHeight - offsetY)
    p.scale = (printableHeight - offsetY) / labelHeight;
  if (p.scale < 1) p.scale = 1;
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

int ProductListMenu(int onItem, int productTableList, const char* textViewer, ProductListMenuEntry* out, int size) {
  if (!out || size < kProductListMenuSize) return 0;
  int n = 0;
  if (onItem && productTableList) {
    out[n++] = {kMenuAddToNutribead, "Add To Nutribead"};
    out[n++] = {0, ""};
  }
  out[n++] = {kMenuCopy, "Copy list to clipboard"};
  out[n++] = {kMenuPrint, "Print list"};
  if (textViewer && textViewer[0]) out[n++] = {kMenuViewText, ViewInMenuText(textViewer)};
  return n;
}

