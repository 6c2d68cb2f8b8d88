// Reading a content source file: plain ASCII lines, trailing blanks removed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content/problems.h"

// Splits bytes into lines at LF (a CR right before the LF belongs to the line
// end) and removes trailing blanks. Every byte outside blank..'~' other than
// those line ends is reported at its line and column; such bytes are kept so
// that later rules see the line as written. Line n of the file is lines[n-1].
void SplitSourceLines(const char* bytes, std::size_t size, const std::string& shownPath,
                      std::vector<std::string>* lines, Problems* problems);

// Reads a file whole; 0 when it cannot be read.
int ReadWholeFile(const std::string& hostPath, std::string* bytes);

// Reads and splits a source file; 0 (and a problem) when it cannot be read.
int ReadSourceFile(const std::string& hostPath, const std::string& shownPath,
                   std::vector<std::string>* lines, Problems* problems);

// Blanks removed at both ends.
std::string Trim(const std::string& text);
// Splits at every separator and trims each piece.
std::vector<std::string> SplitTrimmed(const std::string& text, char separator);
// ASCII lower case.
std::string Lower(const std::string& text);
// Compare ignoring ASCII case: <0, 0, >0.
int CompareLower(const std::string& a, const std::string& b);
