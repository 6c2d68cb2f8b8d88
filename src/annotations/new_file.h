// Exclusive creation of an empty file, which the C library of every
// platform does not offer: an existing file is never truncated.
// new_file_win.cpp (CreateFileA with CREATE_NEW) and new_file_default.cpp
// (open with O_CREAT | O_EXCL) define it.
#pragma once

// Makes an empty file at hostPath only when no file is there; 1 when made.
int CreateNewHostFile(const char* hostPath);
