// The saved content of the components and dictionary pages: the list
// position of the last choice, kept as the decimal value "<page>\Content" of
// the program key. A choice that matched nothing is written as -1; 9999
// stands for no position, as in every page's saved state.
#pragma once

inline constexpr int kNoSavedPosition = 9999;

// Writes the position ("%i") as the page's saved content. Returns 1 when
// written; the pages do not report a failure, the next choice writes again.
int WriteSavedContent(const char* pageName, int position);

// The position to restore, within 0 ... count - 1; -1 when the page has no
// saved content, or it is -1, 9999 or any other position outside the list.
int ReadSavedContent(const char* pageName, int count);
