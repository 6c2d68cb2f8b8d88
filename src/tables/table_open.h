// Opening a table file, with the fall-back of optional tables to the common
// data folder, and reading a file whole.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Turns a table's path into the same file name in the common data folder
// of the path's folder (CommonDataFolder), the whole path lower-cased
// (...\data\LARKSPUR\name.fwd -> ...\data\name.fwd). Returns 1 when that
// is another path; 0 leaves the path as it was: it has no "\data\" folder,
// or it is in the common folder already, so rewriting it again changes
// nothing.
int CommonFolderPath(std::string& path);

// Opens path for reading; path is a program path, or a host path when
// hostForm is set. When that fails and openMode is 2, path is rewritten by
// CommonFolderPath and, when that gave another path, tried once more.
// nullptr when nothing opens.
std::FILE* OpenTableFile(std::string& path, int openMode, int hostForm);

// Reads from the current position to the end of the file; 1 on success.
int ReadRest(std::FILE* file, std::vector<unsigned char>& out);
