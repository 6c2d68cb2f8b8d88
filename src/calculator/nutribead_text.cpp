#include "calculator/nutribead_text.h"

#include <cstring>

namespace {

constexpr const char* kChosenHeading = "Qty\tProduct\n";
constexpr const char* kResultsHeading = "\n\nNutrient\tAmount\tRDA\t% RDA\n";

// Calls piece for every piece of the page text in order; a false answer
// stops the walk. The line feed after a line is a piece of its own.
template <class Piece>
void WalkPageText(const char* const* chosen, int chosenCount, const char* const* results,
                  int resultCount, Piece piece) {
  if (!piece(kChosenHeading, "")) return;
  for (int i = 0; chosen && i < chosenCount; ++i)
    if (!piece(chosen[i] ? chosen[i] : "", "\n")) return;
  if (!piece(kResultsHeading, "")) return;
  for (int i = 0; results && i < resultCount; ++i)
    if (!piece(results[i] ? results[i] : "", "\n")) return;
}

}  // namespace

std::size_t NutribeadPageTextLength(const char* const* chosen, int chosenCount,
                                    const char* const* results, int resultCount) {
  std::size_t length = 0;
  WalkPageText(chosen, chosenCount, results, resultCount, [&](const char* text, const char* end) {
    length += std::strlen(text) + std::strlen(end);
    return true;
  });
  return length;
}

int NutribeadPageText(const char* const* chosen, int chosenCount, const char* const* results,
                      int resultCount, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  std::size_t used = 0;
  int whole = 1;
  WalkPageText(chosen, chosenCount, results, resultCount, [&](const char* text, const char* end) {
    const std::size_t a = std::strlen(text);
    const std::size_t b = std::strlen(end);
    if (used + a + b >= size) {
      whole = 0;
      return false;
    }
    std::memcpy(out + used, text, a);
    std::memcpy(out + used + a, end, b);
    used += a + b;
    out[used] = 0;
    return true;
  });
  return whole;
}

int ComputeResultColumns(const Rect& pane, TextMeasure& measure, int dialogBaseUnitX,
                         ResultColumns* out) {
  if (!out) return 0;
  *out = ResultColumns{};
  const int w0 = measure.Width("00000.000     ", 14);
  out->headingY = pane.top + 3;
  out->nutrientX = pane.left + 5;
  out->amountX = pane.right - 3 * w0;
  out->rdaX = pane.right - 2 * w0;
  out->percentX = pane.right - w0;
  if (dialogBaseUnitX <= 0) return 0;
  const int pixels[3] = {
      (pane.right - 3 * w0 - pane.left) + measure.Width("Amount", 6) - measure.Width("00000.000", 9),
      (pane.right - 2 * w0 - pane.left) + measure.Width("RDA", 3) - measure.Width("00000.000", 8),
      (pane.right - w0 - pane.left) + measure.Width("%RDA", 4) - measure.Width("000000.00", 9),
  };
  for (int i = 0; i < 3; ++i) out->tabStops[i] = pixels[i] * 4 / dialogBaseUnitX;
  return 1;
}
