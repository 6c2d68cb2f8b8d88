// The calculator page's text for the clipboard and mail, and the places of
// the results pane's headings and tab stops.
#include "calculator/nutribead_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kChosen[] = {"2\tDaily Multiple", "1.5\tZinc 15 with Copper"};
const char* const kResults[] = {"Iron\t      36.000\t    10.000\t      360.00%", "Lutein\t        0.500"};
const std::string kWhole =
    "Qty\tProduct\n2\tDaily Multiple\n1.5\tZinc 15 with Copper\n"
    "\n\nNutrient\tAmount\tRDA\t% RDA\n"
    "Iron\t      36.000\t    10.000\t      360.00%\nLutein\t        0.500\n";

TEST(NutribeadPageText, ChosenLinesThenResultLinesUnderTheirHeadings) {
  char text[512];
  ASSERT_EQ(NutribeadPageText(kChosen, 2, kResults, 2, text, sizeof text), 1);
  EXPECT_EQ(std::string(text), kWhole);
  EXPECT_EQ(NutribeadPageTextLength(kChosen, 2, kResults, 2), kWhole.size());
  // Empty lists still have both headings.
  ASSERT_EQ(NutribeadPageText(nullptr, 0, nullptr, 0, text, sizeof text), 1);
  EXPECT_STREQ(text, "Qty\tProduct\n\n\nNutrient\tAmount\tRDA\t% RDA\n");
  EXPECT_EQ(NutribeadPageTextLength(nullptr, 0, nullptr, 0), std::strlen(text));
}

TEST(NutribeadPageText, ATextTooLongForItsBufferEndsAfterTheLastWholeLine) {
  std::vector<char> text(kWhole.size() + 1);
  EXPECT_EQ(NutribeadPageText(kChosen, 2, kResults, 2, text.data(), text.size()), 1);
  EXPECT_EQ(std::string(text.data()), kWhole);
  // One byte short: the last result line goes whole.
  EXPECT_EQ(NutribeadPageText(kChosen, 2, kResults, 2, text.data(), kWhole.size()), 0);
  EXPECT_EQ(std::string(text.data()), kWhole.substr(0, kWhole.size() - std::strlen("Lutein\t        0.500\n")));
  // Room for less than the first heading: nothing.
  char tiny[5];
  EXPECT_EQ(NutribeadPageText(kChosen, 2, kResults, 2, tiny, sizeof tiny), 0);
  EXPECT_STREQ(tiny, "");

  // The mail buffer: 500 long result lines need far more than 14,096 bytes.
  std::vector<std::string> lines(500, std::string(80, 'r'));
  std::vector<const char*> pointers;
  for (const std::string& l : lines) pointers.push_back(l.c_str());
  std::vector<char> mail(kNutribeadMailTextSize);
  EXPECT_GT(NutribeadPageTextLength(kChosen, 2, pointers.data(), 500), kNutribeadMailTextSize);
  EXPECT_EQ(NutribeadPageText(kChosen, 2, pointers.data(), 500, mail.data(), mail.size()), 0);
  const std::string sent = mail.data();
  EXPECT_LT(sent.size(), kNutribeadMailTextSize);
  EXPECT_EQ(sent.back(), '\n');
  EXPECT_GT(sent.size(), kNutribeadMailTextSize - 82);
}

// Every character 6 pixels wide, a blank 3.
class FixedMeasure : public TextMeasure {
 public:
  int Width(const char* text, int length) override {
    int w = 0;
    for (int i = 0; i < length && text[i]; ++i) w += text[i] == ' ' ? 3 : 6;
    return w;
  }
};

TEST(NutribeadResultColumns, HeadingsFromTheRightAndTabStopsInDialogUnits) {
  FixedMeasure measure;
  ResultColumns columns;
  // w0 = 9 x 6 + 5 x 3 = 69.
  ASSERT_EQ(ComputeResultColumns(Rect{18, 200, 618, 400}, measure, 8, &columns), 1);
  EXPECT_EQ(columns.headingY, 203);
  EXPECT_EQ(columns.nutrientX, 23);
  EXPECT_EQ(columns.amountX, 618 - 207);
  EXPECT_EQ(columns.rdaX, 618 - 138);
  EXPECT_EQ(columns.percentX, 618 - 69);
  // (600 - 207) + 36 - 54 = 375; (600 - 138) + 18 - 48 = 432; (600 - 69) + 24 - 54 = 501;
  // each x 4 / 8.
  EXPECT_EQ(columns.tabStops[0], 187);
  EXPECT_EQ(columns.tabStops[1], 216);
  EXPECT_EQ(columns.tabStops[2], 250);
  // Without a dialog base unit the stops stay 0; the headings are placed.
  EXPECT_EQ(ComputeResultColumns(Rect{18, 200, 618, 400}, measure, 0, &columns), 0);
  EXPECT_EQ(columns.tabStops[0], 0);
  EXPECT_EQ(columns.amountX, 618 - 207);
  EXPECT_EQ(ComputeResultColumns(Rect{}, measure, 8, nullptr), 0);
}

}  // namespace
