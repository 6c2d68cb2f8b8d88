// Names, help keywords and default colours of the six pages. The components
// and dictionary pages are made with their name as help keyword and append
// " Page" to it themselves.
#pragma once

#include "base/colour.h"

struct PageDefaults {
  const char* name;
  const char* helpKeyword;
  RgbColour colour;
};

inline constexpr PageDefaults kHerbPage{"Herb", "Herb Page", {48, 167, 60}};
inline constexpr PageDefaults kSearchPage{"Search", "Search Page", {0, 164, 164}};
inline constexpr PageDefaults kProductPage{"Product", "Product Page", {148, 157, 23}};
inline constexpr PageDefaults kNutribeadPage{"Nutribead", "Nutribead", {128, 128, 0}};
inline constexpr PageDefaults kComponentsPage{"Components", "Components", {168, 96, 166}};
inline constexpr PageDefaults kDictionaryPage{"Dictionary", "Dictionary", {64, 128, 128}};

// What the components and dictionary pages append to their help keyword.
inline constexpr const char* kTextPageHelpSuffix = " Page";
