// Names of a page's values in the program key: the page name, a backslash
// and a word ("Herb\Color", "Search\Position"). They are value names, not
// subkeys.
#pragma once

#include <cstddef>

// Room for a page name and its terminating zero.
inline constexpr std::size_t kPageNameSize = 50;
// Room for the longest value name: a full page name and "\EditPosition".
inline constexpr std::size_t kPageValueNameSize = kPageNameSize + 16;

inline constexpr const char* kColourWord = "Color";
inline constexpr const char* kPositionWord = "Position";
inline constexpr const char* kEditPositionWord = "EditPosition";
inline constexpr const char* kContentWord = "Content";

// Writes "<page>\<word>" into out. Returns 0, with out empty, when it does
// not fit.
int PageValueName(const char* pageName, const char* word, char* out, std::size_t size);
