// A text shown in the program registered for a file type: written to a new
// file in the system's folder of temporary files (named by GetTempFileNameA
// with the prefix "FWT") and opened with that program. The files stay there
// for the viewer; the system's clean-up removes them.
#pragma once

#include <cstddef>

// Returns 1 when the file was written and the program started (or none is
// registered); 0 when no file could be made or written, or the program did
// not start. Nothing is reported to the user.
int ViewInRegisteredProgram(const char* text, std::size_t length, const char* extension);
