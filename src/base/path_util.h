// Bounded text and path helpers shared by every part.
#pragma once

#include <cstddef>

// Copies src into dst of size bytes, always terminated; returns 1 when it fit.
int CopyText(char* dst, std::size_t size, const char* src);
// Appends src to the text in dst; returns 1 when it fit (else dst is cut).
int AppendText(char* dst, std::size_t size, const char* src);
// Case in the program is ASCII: only the letters A to Z have another case,
// whatever the system's locale.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Lower-cases a text in place.
void LowerInPlace(char* text);
// Upper-cases a text in place.
void UpperInPlace(char* text);
// Lower-cases a text in place (std::string and the like).
template <class Text>
void LowerInPlace(Text& text) {
  for (char& c : text) c = LowerAscii(c);
}
// Case-insensitive comparison of two texts; 0 when equal.
int CompareNoCase(const char* a, const char* b);
// 1 when text begins with prefix, case ignored; every text begins with "".
int BeginsNoCase(const char* text, const char* prefix);
// The part of a path after its last slash or backslash.
const char* BaseName(const char* path);
// The current working folder in the program's form (backslashes, no trailing
// backslash); empty when it cannot be had.
void CurrentFolder(char* out, std::size_t size);
// 1 when a file or folder exists at path (a backslash path on every platform).
int PathExists(const char* path);
// Converts a program path (backslashes, maybe a drive) into the host form:
// on Windows the path itself, natively backslashes become slashes.
void HostPath(const char* path, char* out, std::size_t size);
