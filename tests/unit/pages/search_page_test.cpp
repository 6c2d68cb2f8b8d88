// The search page's rules: its modes, the results caption within its 100
// bytes, and the mode a saved value restores.
#include "pages/search_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(SearchModes, ListsAndFilesByMode) {
  EXPECT_STREQ(SearchModeOf(kSearchHerbs)->caption, "Herbs");
  EXPECT_STREQ(SearchModeOf(kSearchComponents)->caption, "Vitamins");
  EXPECT_STREQ(SearchModeOf(kSearchComponents)->shownFile, "HyprVita.fwd");
  EXPECT_STREQ(SearchModeOf(kSearchProducts)->searchedFile, "hyprprod.fwd");
  EXPECT_EQ(SearchModeOf(3), nullptr);
  EXPECT_EQ(SearchModeOfLetter('H'), 0);
  EXPECT_EQ(SearchModeOfLetter('V'), 1);
  EXPECT_EQ(SearchModeOfLetter('L'), 2);
  EXPECT_EQ(SearchModeOfLetter('I'), -1);
  EXPECT_EQ(SearchModeOfLetter(0), -1);
}

TEST(SearchCaption, ExpressionAndCount) {
  char out[kSearchCaptionSize];
  SearchCaption("headache fever", 7, out, sizeof out);
  EXPECT_STREQ(out, "Search: headache fever (7)");
  SearchCaption("", 0, out, sizeof out);
  EXPECT_STREQ(out, "Search:  (0)");
}

TEST(SearchCaption, ALongExpressionIsCutButTheCountStays) {
  const std::string expression(499, 'e');
  char out[kSearchCaptionSize];
  SearchCaption(expression.c_str(), 1234, out, sizeof out);
  EXPECT_EQ(std::strlen(out), sizeof out - 1);
  EXPECT_EQ(std::string(out).substr(std::strlen(out) - 7), " (1234)");
  EXPECT_EQ(std::string(out).rfind("Search: eee", 0), 0u);
}

TEST(RestoredSearchMode, BitFifteenDroppedAndUnknownModesAreHerbs) {
  EXPECT_EQ(RestoredSearchMode(32769, 1), 1);
  EXPECT_EQ(RestoredSearchMode(2, 1), 2);
  EXPECT_EQ(RestoredSearchMode(2, 0), 0);
  EXPECT_EQ(RestoredSearchMode(32770, 0), 0);
  EXPECT_EQ(RestoredSearchMode(3, 1), 0);
  EXPECT_EQ(RestoredSearchMode(-1, 1), 0);
}

TEST(SearchKeys, EnterAndTabRunTheSearch) {
  for (unsigned c : {13u, 10u, 9u}) EXPECT_TRUE(RunsSearch(c)) << c;
  for (unsigned c : {32u, 97u, 124u, 27u}) EXPECT_FALSE(RunsSearch(c)) << c;
}

}  // namespace
