// The calculator page's values in the program key of the settings store:
// the population choices ("Nutribead\Content") and the chosen product lines
// ("Nutribead\Products"). The splitter position ("Nutribead\Position") goes
// through WritePosition and ReadPosition like every page's.
#pragma once

#include <cstddef>

#include "calculator/nutrient_calculation.h"

class ChosenProducts;
class ListControl;

inline constexpr const char* kNutribeadPageName = "Nutribead";
inline constexpr const char* kNutribeadContentValue = "Nutribead\\Content";
inline constexpr const char* kNutribeadProductsValue = "Nutribead\\Products";
inline constexpr const char* kNutribeadPositionValue = "Nutribead\\Position";

// "Nutribead\Content": 'M' or 'F', 'P' or 'p' (pregnant or not), 'L' or
// 'l' (lactating or not), '0' plus the age group. The text is written from
// a zero-filled buffer of 20 bytes; it is read with one of 10.
inline constexpr std::size_t kNutribeadContentSize = 20;
inline constexpr std::size_t kNutribeadContentReadSize = 10;

// The four characters and a zero, out zero-filled to size first; 0 when
// size is below 5 or the age group is outside 0 ... 9.
int EncodeNutribeadContent(const Population& population, char* out, std::size_t size);
// Reads the choices from a saved text: male when the first character is
// 'M', pregnant when the second is 'P', lactating when the third is 'L',
// the age group from the fourth minus '0'. A character past the end of a
// short text counts as absent (no flag), and an age character that is not a
// digit leaves the age group as it was. 0, nothing changed, for no text.
int DecodeNutribeadContent(const char* text, Population* population);
// Writes and reads the value; 1 on success. A failed read (missing value,
// longer than 9 characters) leaves the choices as they were.
int WriteNutribeadContent(const Population& population);
int ReadNutribeadContent(Population* population);

// "Nutribead\Products": the chosen lines in order, joined by '|' (none after
// the last), the text and its zero in at most 4000 bytes.
inline constexpr std::size_t kSavedProductsSize = 4000;
inline constexpr const char* kProductsExceededText = "Error Saving Nutribead Content -- Buffer exceeded";

// Joins the lines into out: 1 when all fit; 0 when a line did not fit, and
// then out holds the lines before it.
int JoinChosenProducts(const ChosenProducts& chosen, char* out, std::size_t size);
// Saves the chosen lines (at the start of every calculation). An empty list
// writes nothing and leaves the saved value as it was (returns 0). When the
// lines do not fit 4000 bytes, "Error Saving Nutribead Content -- Buffer
// exceeded" (caption "Error") is reported and the lines that fit are
// written. Returns 1 when the value was written.
int SaveChosenProducts(const ChosenProducts& chosen);
// Appends the pieces of a saved text, split at every '|', to the chosen list
// in order. An empty piece adds nothing; a piece longer than 49 characters
// and the pieces beyond 50 lines are dropped. Returns the lines appended.
int SplitSavedProducts(const char* text, ChosenProducts* chosen);
// With the Save Window Content option on, appends the saved lines (at most
// 4000 bytes) to the chosen list. Returns the lines appended; 0 with the
// option off or without a saved value.
int RestoreSavedProducts(ChosenProducts* chosen);

// The calculation as the page runs it after every change: the chosen lines
// are saved (SaveChosenProducts), then CalculateNutrients fills the totals
// and the results list. Returns the number of result lines.
int RecalculateNutribead(NutribeadTables& tables, const ChosenProducts& chosen,
                         const Population& population, NutrientTotals* totals,
                         ListControl* results);
