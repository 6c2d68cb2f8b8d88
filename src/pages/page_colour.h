// A page's colour in the settings store: the value "%s\Color" holds red,
// green and blue as "%04i %04i %04i", read when the page is made (unless the
// program was started with the colour-reset switch) and written when it is
// deleted, so that a reset becomes permanent at the next exit.
#pragma once

#include <cstddef>

#include "base/colour.h"

// Room the stored value is read into: at most 50 characters.
inline constexpr std::size_t kPageColourTextSize = 51;

// The colour a stored value gives: the numbers at characters 0, 5 and 10
// (each read with the settings number rule; a position past the end of the
// text reads 0), each held to 0 ... 255. A value beginning with "N" stands
// for no colour and gives fallback.
RgbColour ParsePageColour(const char* text, RgbColour fallback);

// "%04i %04i %04i". Returns 0 when out is too small.
int FormatPageColour(RgbColour colour, char* out, std::size_t size);

// The page's stored colour, or defaultColour when the colour-reset flag is
// set or no usable value is stored.
RgbColour ReadPageColour(const char* pageName, RgbColour defaultColour);

// Stores the colour as the page's value. Returns 1 on success; callers do
// not report a failure.
int WritePageColour(const char* pageName, RgbColour colour);
