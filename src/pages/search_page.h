// The search page's rules, kept apart from its windows so that they can be
// checked natively: the modes with their buttons, lists and files, the
// results caption and the saved mode. The page itself is
// search_page_win.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

// The mode: bits 0 to 14 the mode number, bit 15 set while the list pane
// shows search results.
inline constexpr std::uint16_t kSearchResults = 0x8000;
inline constexpr int kSearchModes = 3;
enum SearchMode : int { kSearchHerbs = 0, kSearchComponents = 1, kSearchProducts = 2 };

struct SearchModeTexts {
  const char* pressedBitmap;
  const char* raisedBitmap;
  const char* prompt;
  const char* caption;      // "Herbs", "Vitamins", "Products"
  const char* shownFile;    // the hypertext file an entry is shown from
  const char* searchedFile; // the hypertext file searched
};

// The texts of mode 0 ... 2; none for any other number.
const SearchModeTexts* SearchModeOf(int modeNumber);

// The button of a go-to letter: 'H' herbs, 'V' components, 'L' products;
// -1 for any other letter (the mode stays).
int SearchModeOfLetter(char letter);

// The results caption "Search: %s (%i)" with the expression and the count,
// in its 100 bytes: a long expression is cut, never the count.
inline constexpr std::size_t kSearchCaptionSize = 100;
void SearchCaption(const char* expression, int count, char* out, std::size_t size);

// The mode a saved "Search\Mode" restores: its bits 0 to 14, with a mode
// above 2, or 2 without the product table, taken as 0.
int RestoredSearchMode(int saved, int haveProducts);

// 1 for the keys that run the search from the expression editor instead of
// being typed: CR, LF and Tab.
inline int RunsSearch(unsigned character) { return character == '\r' || character == '\n' || character == '\t'; }
