// The last-modification time of a file, for deciding whether a prepared file
// is still newer than the files it was made from. The Windows definition
// asks the file system for the file's write time (file_time_win.cpp), the
// native one asks stat (file_time_default.cpp). Times are counts of a fixed
// tick from a fixed origin: only their order means anything.
#pragma once

#include <cstdint>

// The modification time of the file at a program path (backslashes); 1 when
// it could be read, else 0 and *time is left alone.
int FileModifiedTime(const char* path, std::int64_t* time);
