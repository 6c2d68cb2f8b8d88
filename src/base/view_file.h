// Texts handed to an outside viewer are written to a file of their own
// first; the file's name and the viewer are win/view_file_win.h.
#pragma once

#include <cstddef>

// Writes length bytes of text to the file at path (a program path),
// replacing what it held. Returns 1 when every byte was written and the file
// closed.
int WriteWholeFile(const char* path, const char* text, std::size_t length);
