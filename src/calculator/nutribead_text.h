// What the calculator page writes besides its lists: the page text it
// copies and mails, and the places of the results pane's headings and of
// the results list's tab stops.
#pragma once

#include <cstddef>

#include "base/geometry.h"

// The page text: "Qty\tProduct\n", each chosen line and "\n",
// "\n\nNutrient\tAmount\tRDA\t% RDA\n", each result line and "\n".
//
// Its length without the terminating zero (the clipboard copy holds it all).
std::size_t NutribeadPageTextLength(const char* const* chosen, int chosenCount,
                                    const char* const* results, int resultCount);
// Writes the page text into out. Returns 1 when it fit whole; 0 when it did
// not, and then out ends after the last whole line that fit, so a text for
// a smaller buffer (the mail text of 14,096 bytes) never stops inside a
// line.
int NutribeadPageText(const char* const* chosen, int chosenCount, const char* const* results,
                      int resultCount, char* out, std::size_t size);
inline constexpr std::size_t kNutribeadMailTextSize = 14096;

// Widths of texts in the font the page paints with (GetTextExtentPoint32A
// in the program).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int Width(const char* text, int length) = 0;
};

// The results pane's headings and the results list's tab stops. With w0
// the width of "00000.000     ": "Nutrient" 5 pixels in from the pane's
// left, "Amount", "RDA" and "% RDA" at right - 3 w0, right - 2 w0 and
// right - w0, all 3 pixels below the pane's top. The stops, measured from
// the pane's left, put the end of each padded number under the end of its
// heading: (right - 3 w0 - left) + width("Amount") - width("00000.000"),
// (right - 2 w0 - left) + width("RDA") - width("00000.00"),
// (right - w0 - left) + width("%RDA") - width("000000.00"); each in dialog
// units (x 4 / the horizontal dialog base unit) for LB_SETTABSTOPS.
struct ResultColumns {
  int headingY = 0;
  int nutrientX = 0;
  int amountX = 0;
  int rdaX = 0;
  int percentX = 0;
  int tabStops[3] = {};
};
// 0 when the dialog base unit is not positive (the stops are then left 0).
int ComputeResultColumns(const Rect& resultsPane, TextMeasure& measure, int dialogBaseUnitX,
                         ResultColumns* out);
