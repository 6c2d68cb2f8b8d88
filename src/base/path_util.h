// Bounded text and path helpers shared by every part.
#pragma once

#include <cstddef>

// Copies src into dst of size bytes, always terminated; returns 1 when it fit.
int CopyText(char* dst, std::size_t size, const char* src);
// Appends src to the text in dst; returns 1 when it fit (else dst is cut).
int AppendText(char* dst, std::size_t size, const char* src);
// Lower-cases a text in place.
void LowerInPlace(char* text);
// Case-insensitive comparison of two texts (ASCII); 0 when equal.
int CompareNoCase(const char* a, const char* b);
// The current working folder in the program's form (backslashes, no trailing
// backslash); empty when it cannot be had.
void CurrentFolder(char* out, std::size_t size);
// 1 when a file or folder exists at path (a backslash path on every platform).
int PathExists(const char* path);
// Converts a program path (backslashes, maybe a drive) into the host form:
// on Windows the path itself, natively backslashes become slashes.
void HostPath(const char* path, char* out, std::size_t size);
