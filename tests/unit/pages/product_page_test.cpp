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
  ASSERT_TRUE(ProductLineCaption("", out, sizeof out));
  EXPECT_STREQ(out, "Products");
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

TEST(ProductModes, TheListOfEachSavedMode) {
  struct Case {
    std::uint16_t mode;
    ProductListKind list;
    std::uint16_t usable;
  };
  const Case cases[] = {
      {0, ProductListKind::kProducts, 0},
      {1, ProductListKind::kIngredients, 1},
      {2, ProductListKind::kHerbs, 2},
      {0x8001, ProductListKind::kResults, 0x8001},
      {0x8002, ProductListKind::kResults, 0x8002},
      // Results without a chosen item, and numbers that name no mode.
      {0x8000, ProductListKind::kProducts, 0},
      {3, ProductListKind::kProducts, 0},
      {0x8003, ProductListKind::kProducts, 0},
      {0x7FFF, ProductListKind::kProducts, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListKindOfMode(c.mode), c.list) << c.mode;
    EXPECT_EQ(UsableMode(c.mode), c.usable) << c.mode;
    EXPECT_EQ(ListKindOfMode(UsableMode(c.mode)), c.list) << c.mode;
  }
}

TEST(LabelText, BandsOutsideTheLabelAreHeldToIt) {
  const Rect label{0, 100, 240, 260};
  EXPECT_EQ(LabelTextOf(label, -0.5, 1.5).band, (Rect{0, 100, 240, 260}));
  // Top and bottom the wrong way round: the same band.
  EXPECT_EQ(LabelTextOf(label, 0.6, 0.4).band, LabelTextOf(label, 0.4, 0.6).band);
  EXPECT_EQ(LabelTextOf(label, 0.4, 0.6).band, (Rect{0, 164, 240, 196}));
}

// A name of `characters` letters, each half the font height wide, wrapped
// at words of `word` letters.
struct FakeName {
  int characters;
  int word;
  int calls = 0;
};

TextSize MeasureFake(int fontHeight, int wrapWidth, void* context) {
  FakeName* name = static_cast<FakeName*>(context);
  ++name->calls;
  const int letter = fontHeight / 2 > 0 ? fontHeight / 2 : 1;
  const int wordWidth = name->word * letter;
  const int perLine = wordWidth <= wrapWidth ? wrapWidth / wordWidth : 1;
  const int words = (name->characters + name->word - 1) / name->word;
  const int lines = (words + perLine - 1) / perLine;
  const int widest = (words < perLine ? words : perLine) * wordWidth;
  return {widest, lines * fontHeight};
}

TEST(LabelName, AShortNameKeepsTheFontAndIsCentredInTheBand) {
  // The 240 x 160 sample label, band 0.38 to 0.60: 60 to 96, font 24.
  const LabelText band = LabelTextOf({0, 0, 240, 160}, 0.38, 0.60);
  ASSERT_EQ(band.band, (Rect{0, 60, 240, 96}));
  ASSERT_EQ(band.fontHeight, 24);
  FakeName name{6, 6};
  const LabelName fit = FitLabelName(band, &MeasureFake, &name);
  EXPECT_EQ(fit.fontHeight, 24);
  EXPECT_EQ(fit.text, (Rect{0, 66, 240, 90}));
  EXPECT_EQ(name.calls, 1);
}

TEST(LabelName, ALongNameShrinksUntilItFitsTheBand) {
  const LabelText band = LabelTextOf({0, 0, 240, 160}, 0.38, 0.60);
  FakeName name{24, 8};  // three words: two lines at 24 pixels
  const LabelName fit = FitLabelName(band, &MeasureFake, &name);
  EXPECT_LT(fit.fontHeight, 24);
  EXPECT_GE(fit.fontHeight, kSmallestLabelFont);
  const TextSize drawn = MeasureFake(fit.fontHeight, 240, &name);
  EXPECT_LE(drawn.cx, 240);
  EXPECT_LE(drawn.cy, 36);
  EXPECT_GE(fit.text.top, 60);
  EXPECT_LE(fit.text.bottom, 96);
}

TEST(LabelName, ANameThatNeverFitsStopsAtTheSmallestFont) {
  const LabelText band = LabelTextOf({0, 0, 300, 20}, 0.0, 0.1);  // 2 pixels high, font 30
  FakeName name{80, 80};
  const LabelName fit = FitLabelName(band, &MeasureFake, &name);
  EXPECT_EQ(fit.fontHeight, kSmallestLabelFont);
  EXPECT_EQ(fit.text.top, 0);  // taller than the band: from its top
  EXPECT_LT(name.calls, 20);
  // A font that starts below the smallest is never made larger.
  FakeName tiny{80, 80};
  EXPECT_EQ(FitLabelName(LabelTextOf({0, 0, 30, 20}, 0.0, 0.1), &MeasureFake, &tiny).fontHeight, 3);
}

TEST(LabelPrint, TheScaleKeepsTheLabelOnThePage) {
  struct Case {
    int printableWidth, offsetX, screenWidth, labelWidth, labelHeight, printableHeight, scale;
  };
  const Case cases[] = {
      {4800, 100, 1024, 200, 150, 0, 8},     // as computed
      {4800, 100, 1024, 700, 150, 0, 6},     // 8 x 700 would pass 4,700 dots
      {595, 18, 1024, 240, 160, 0, 1},       // 2 x (577 / 1024) = 0: at least 1
      {4800, 100, 1024, 200, 150, 900, 5},   // (900 - 60) / 150 = 5 within the height
      {100, 10, 1024, 240, 160, 0, 1},       // larger than the page: 1
  };
  for (const Case& c : cases) {
    const LabelPrint p = LabelPrintOf(c.printableWidth, c.offsetX, 60, c.screenWidth, c.labelWidth, c.labelHeight,
                                      0.4, 0.6, c.printableHeight);
    EXPECT_EQ(p.scale, c.scale) << c.printableWidth << " " << c.labelWidth;
    EXPECT_EQ(p.label.Width(), c.labelWidth * c.scale);
  }
}

TEST(ProductListMenu, AddToNutribeadOnlyOnAnItemOfAProductList) {
  ProductListMenuEntry menu[kProductListMenuSize];
  ASSERT_EQ(ProductListMenu(1, 1, nullptr, menu, kProductListMenuSize), 4);
  EXPECT_EQ(menu[0].id, 1023u);
  EXPECT_EQ(menu[0].text, "Add To Nutribead");
  EXPECT_EQ(menu[1].id, 0u);
  EXPECT_EQ(menu[2].id, 20003u);
  EXPECT_EQ(menu[2].text, "Copy list to clipboard");
  EXPECT_EQ(menu[3].id, 20004u);
  EXPECT_EQ(menu[3].text, "Print list");
  for (int onItem : {0, 1}) {
    for (int productList : {0, 1}) {
      if (onItem && productList) continue;
      ASSERT_EQ(ProductListMenu(onItem, productList, "", menu, kProductListMenuSize), 2);
      EXPECT_EQ(menu[0].id, 20003u);
      EXPECT_EQ(menu[1].id, 20004u);
    }
  }
  EXPECT_EQ(ProductListMenu(1, 1, nullptr, menu, kProductListMenuSize - 1), 0);
}

TEST(ProductListMenu, ViewsTheListInTheTextProgramAfterTheCopy) {
  struct Case {
    int onItem;
    const char* viewer;
    int count;
    const char* last;
  } cases[] = {
      {1, "NOTEPAD.EXE", 5, "View in NOTEPAD.EXE"},
      {0, "notepad.exe", 3, "View in notepad.exe"},
      {1, "A&B.EXE", 5, "View in A&&B.EXE"},
      {1, "", 4, "Print list"},
  };
  for (const Case& c : cases) {
    ProductListMenuEntry menu[kProductListMenuSize];
    ASSERT_EQ(ProductListMenu(c.onItem, 1, c.viewer, menu, kProductListMenuSize), c.count) << c.viewer;
    EXPECT_EQ(menu[c.count - 1].text, c.last);
    EXPECT_EQ(menu[c.count - 1].id, c.viewer[0] ? 20006u : 20004u);
    EXPECT_EQ(menu[c.count - 2].id, c.viewer[0] ? 20004u : 20003u);
  }
}

TEST(WebButton, TwentyPixelsAboveThePane) {
  EXPECT_EQ(WebButtonRect({10, 100, 300, 400}), (Rect{10, 76, 30, 96}));
}

TEST(WebButton, OnlyWithAWebProgramAndAnAddressElseOffScreenAndTheCaptionAtTheEdge) {
  const Rect pane{10, 100, 300, 400};
  struct Case {
    int webAvailable;
    const char* address;
    int shown;
  } cases[] = {
      {1, "http://www.larkspur.example.org/", 1},
      {0, "http://www.larkspur.example.org/", 0},
      {1, "", 0},
      {1, nullptr, 0},
      {0, "", 0},
  };
  for (const Case& c : cases) {
    const Rect button = WebButtonPlace(pane, c.webAvailable, c.address);
    SCOPED_TRACE(c.webAvailable);
    if (c.shown) {
      EXPECT_EQ(button, WebButtonRect(pane));
      EXPECT_EQ(LineCaptionLeft(pane, button), 33);
    } else {
      EXPECT_LT(button.right, 0);
      EXPECT_LT(button.bottom, 0);
      EXPECT_EQ(LineCaptionLeft(pane, button), 10);
    }
  }
}

}  // namespace
