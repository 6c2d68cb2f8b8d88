// Pane positions kept relative to the main window's client size, so that they
// survive a change of window size. The value is "%f %f %f": the scale 4000,
// then x and y as fractions of the client width and height times 4000.
#pragma once

#include <cstddef>

inline constexpr std::size_t kPositionTextSize = 250;

// The text for x and y at a client size of width x height, computed in single
// precision. Returns 0 (nothing written) when the client area has no width or
// height, as when the window is minimised.
int FormatPosition(int x, int y, int clientWidth, int clientHeight, char* out, std::size_t size);

// Splits text at characters with a code not above that of the blank and reads
// the first three pieces as the scale s and x', y'. When all three exist,
// x = width * x' / s and y = height * y' / s, truncated toward zero, and 1 is
// returned. A scale of 0 or a result that is no finite number within the
// range of int leaves x and y alone and gives 0.
int ParsePosition(const char* text, int clientWidth, int clientHeight, int* x, int* y);

// Read and write a position value of the program key (a page's
// "%s\Position"). Both do nothing unless the SavePosition option is on. The
// reader keeps x and y when the value is missing or not three numbers. The
// writer skips a client area without width or height, and shows "Register
// Failed" (caption "Error") when the write fails.
void ReadPosition(int& x, int& y, const char* name, int clientWidth, int clientHeight);
void WritePosition(int x, int y, const char* name, int clientWidth, int clientHeight);
