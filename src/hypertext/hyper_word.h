// Hyperwords: words of a hypertext marked by a backslash and a type letter
// (A, H, I, R or V, kept in the case written), and the markup helpers that
// work on single words.
#pragma once

#include <cstdint>

#include "hypertext/surface.h"

inline constexpr int kHyperWordTextSize = 36;  // 35 characters and the terminator

struct HyperWord {
  char text[kHyperWordTextSize] = {};  // as written, underscores kept
  std::int32_t left = 0;  // box in document coordinates (y from the top of line 0)
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  char type = 0;  // the code letter as written
};

// 1 when c is a hyperword code letter (either case).
int IsHyperWordType(char c);

// The drawing colour of a hyperword type; warnings share the type-A red.
inline constexpr Colour kColourTypeA = MakeColour(255, 0, 0);
inline constexpr Colour kColourTypeH = MakeColour(0, 128, 128);
inline constexpr Colour kColourTypeI = MakeColour(0, 0, 255);
inline constexpr Colour kColourTypeR = MakeColour(0, 128, 0);
inline constexpr Colour kColourTypeV = MakeColour(128, 0, 0);
inline constexpr Colour kColourWarning = kColourTypeA;
inline constexpr Colour kColourHighlight = MakeColour(255, 255, 0);
inline constexpr Colour kColourBlack = MakeColour(0, 0, 0);
inline constexpr Colour kColourWhite = MakeColour(255, 255, 255);
Colour HyperWordColour(char type);  // black for a letter that is no type

// In place: removes every backslash with the character after it, then turns
// every underscore into a blank. Used on a hyperword before its definition is
// looked up and on the definition before it is shown.
void StripCodes(char* text);
