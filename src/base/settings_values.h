// Text encodings of the settings values. Every value in the store is a
// string; these turn them into the record's fields and back. Pure functions,
// no store access, so that hostile values can be fuzzed directly.
#pragma once

#include <cstddef>

// Flags: on when the first character is "Y" or "y".
int ParseFlag(const char* text);
const char* FlagText(int on);  // "YES" or "NO"

// Numbers: leading blanks, an optional sign, digits; anything else ends the
// number and no digits give 0. Values beyond the range of int are held at
// its ends instead of wrapping.
int ParseNumber(const char* text);
// Decimal text of value; returns 0 when out is too small.
int NumberText(int value, char* out, std::size_t size);

// "Abacus": one character per rod, the character's code minus that of "0".
inline constexpr int kAbacusRods = 12;       // room in the record
inline constexpr int kSavedAbacusRods = 7;   // rods the calculator shows and saves
// Sets rods 0 ... n-1 from the first n characters (n at most 12); the other
// rods keep their values.
void DecodeAbacus(const char* text, int rods[kAbacusRods]);
// Seven characters and a terminating zero. A rod value outside 0 ... 78 is
// held at the nearer end so that every character stays between "0" and "~":
// a value of -48 would otherwise write a zero that cuts the text short.
void EncodeAbacus(const int rods[kAbacusRods], char out[kSavedAbacusRods + 1]);

// "WinSize": four numbers right-aligned in fields of four characters,
// "%4i %4i %4i %4i" (left, top, right, bottom), read back from characters
// 0, 5, 10 and 15. A number whose position lies past the end of the text
// reads as 0.
inline constexpr std::size_t kWinSizeTextSize = 24;
void DecodeWinSize(const char* text, int rect[4]);
// Returns 0 and leaves out empty when any number needs more than four
// characters (below -999 or above 9999): the fixed positions could not hold
// it, so such a rectangle is not stored at all.
int EncodeWinSize(const int rect[4], char* out, std::size_t size);
