// The product page's rules: modes and captions, the saved state, the label's
// name band on screen and printed.
#include "pages/product_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ProductModes, ButtonsWordsAndColumns) {
  const ProductModeTexts* herbs = ProductModeOf(kModeHerbs);
  ASSERT_NE(herbs, nullptr);
  EXPECT_STREQ(herbs->pressedBitmap, "IDB_HERBDOWN");
  EXPECT_STREQ(herbs->raisedBitmap, "IDB_HERBUP");
  EXPECT_STREQ(herbs->prompt, "Search by Herb");
  EXPECT_STREQ(herbs->idColumn, "HerbID");
  EXPECT_STREQ(ProductModeOf(kModeIngredients)->idColumn, "VitID");
  EXPECT_EQ(ProductModeOf(kModeProducts)->idColumn, nullptr);
  EXPECT_EQ(ProductModeOf(3), nullptr);
  EXPECT_EQ(ProductButtonOfLetter('L'), 0);
  EXPECT_EQ(ProductButtonOfLetter('V'), 1);
  EXPECT_EQ(ProductButtonOfLetter('H'), 2);
  for (char other : {'A', 'I', 'l', '\0'}) EXPECT_EQ(ProductButtonOfLetter(other), -1) << other;
}

TEST(ProductCaptions, BrowsingResultsAndTheLine) {
  char out[100];
  ASSERT_TRUE(BrowsingCaption(1, 39, out, sizeof out));
  EXPECT_STREQ(out, "Ingredients (39)");
  // A mode above 2 is taken as products.
  ASSERT_TRUE(BrowsingCaption(7, 12, out, sizeof out));
  EXPECT_STREQ(out, "Products (12)");
  ASSERT_TRUE(ProductResultsCaption(2, "Echinacea", 3, out, sizeof out));
  EXPECT_STREQ(out, "Products with Echinacea (3)");
  ASSERT_TRUE(ProductLineCaption("Larkspur Botanicals", out, sizeof out));
  EXPECT_STREQ(out, "Larkspur Botanicals Products");
  const std::string name(300, 'n');
  ASSERT_TRUE(ProductResultsCaption(1, name.c_str(), 3, out, sizeof out));
  EXPECT_EQ(std::strlen(out), sizeof out - 1);
}

TEST(ProductContent, TheThirdProductOfTheList) {
  ProductSavedState s;
  s.mode = 0;
  s.productSelection = 2;
  s.shownProduct = 2;
  char out[100];
  ASSERT_TRUE(FormatProductContent(s, out, sizeof out));
  EXPECT_STREQ(out, "Mode:000000  LID:0002  VID:9999  HID:9999  SID:0000  PID:9999 PSID:0002");
  ProductSavedState back;
  ASSERT_TRUE(ParseProductContent(out, &back));
  EXPECT_EQ(back.mode, 0);
  EXPECT_EQ(back.productSelection, 2);
  EXPECT_EQ(back.ingredientSelection, 9999);
  EXPECT_EQ(back.shownProduct, 2);
}

TEST(ProductContent, ResultsOfAHerbRoundTrip) {
  ProductSavedState s;
  s.mode = 0x8002;
  s.herbSelection = 41;
  s.categoryId = 17;
  s.resultsSelection = 0;
  s.shownProduct = 5;
  char out[100];
  ASSERT_TRUE(FormatProductContent(s, out, sizeof out));
  ProductSavedState back;
  ASSERT_TRUE(ParseProductContent(out, &back));
  EXPECT_EQ(back.mode, 0x8002);
  EXPECT_EQ(back.herbSelection, 41);
  EXPECT_EQ(back.categoryId, 17);
  EXPECT_EQ(back.resultsSelection, 0);
  EXPECT_EQ(back.shownProduct, 5);
}

TEST(ProductContent, WideValuesAreNoneAndShortTextsReadAsNone) {
  ProductSavedState s;
  s.productSelection = 10000;
  s.shownProduct = 3;
  char out[100];
  ASSERT_TRUE(FormatProductContent(s, out, sizeof out));
  ProductSavedState back;
  ASSERT_TRUE(ParseProductContent(out, &back));
  EXPECT_EQ(back.productSelection, 9999);
  EXPECT_EQ(back.shownProduct, 3);
  ASSERT_TRUE(ParseProductContent("Mode:000001  LID:0004", &back));
  EXPECT_EQ(back.mode, 1);
  EXPECT_EQ(back.productSelection, 4);
  EXPECT_EQ(back.ingredientSelection, 9999);
  EXPECT_FALSE(ParseProductContent("Mode:", &back));
  EXPECT_FALSE(ParseProductContent(nullptr, &back));
}

TEST(LabelText, TheBandOfAThreeHundredPixelLabel) {
  LabelText t = LabelTextOf({50, 20, 350, 320}, 0.6, 0.8);
  EXPECT_EQ(t.band, (Rect{50, 200, 350, 260}));  // 180 to 240 below the label's top
  EXPECT_EQ(t.fontHeight, 30);
  EXPECT_EQ(LabelTextOf({0, 0, 29, 100}, 0, 1).fontHeight, 0);
}

TEST(LabelPrint, ScaledFromTheOffsetsWithTheBandOnTheLabel) {
  // 4,800 dots printable, offset 100, a 1,024-pixel screen: 2 x (4700 / 1024) = 8.
  LabelPrint p = LabelPrintOf(4800, 100, 60, 1024, 200, 150, 0.5, 0.75);
  EXPECT_EQ(p.scale, 8);
  EXPECT_EQ(p.label, (Rect{100, 60, 1700, 1260}));
  EXPECT_EQ(p.text.band, (Rect{100, 660, 1700, 960}));
  EXPECT_EQ(p.text.fontHeight, 3 * (1600 / 30));
  EXPECT_EQ(LabelPrintOf(4800, 100, 60, 0, 200, 150, 0.5, 0.75).scale, 0);
}

TEST(WebButton, TwentyPixelsAboveThePane) {
  EXPECT_EQ(WebButtonRect({10, 100, 300, 400}), (Rect{10, 76, 30, 96}));
}

}  // namespace
