// Opening a table file, with the fall-back of optional tables to the common
// data folder, and reading a file whole.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Turns a path in a product-line folder into the same name in the common
// data folder: lower-cases it and removes the folder after the first
// "\data\" with its backslash (...\data\sub\name.fwd -> ...\data\name.fwd).
void CommonFolderPath(std::string& path);

// Opens path for reading; path is a program path, or a host path when
// hostForm is set. When that fails and openMode is 2, path is rewritten by
// CommonFolderPath and tried once more. nullptr when neither opens.
std::FILE* OpenTableFile(std::string& path, int openMode, int hostForm);

// Reads from the current position to the end of the file; 1 on success.
int ReadRest(std::FILE* file, std::vector<unsigned char>& out);
