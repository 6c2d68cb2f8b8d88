// The common data folder: the folder beside the product-line folders that
// holds the files shared by every line. The table engine's fall-back for
// optional tables and the hypertext reader both find it here.
#pragma once

#include <cstddef>

// The common data folder of a data folder (a program path ending in a
// backslash): the folder lower-cased and cut right after the "\data\" that
// holds the product folder. The product folder is the data folder's last
// part, so that is the last "\data\" that does not end the folder (a start
// folder may itself lie below a "data" folder, and a product code may be
// "data"); a folder that only ends in "\data\" is its own common folder.
// Returns 0, with out emptied, when the folder holds no "\data\" or the
// result does not fit in size bytes.
int CommonDataFolder(const char* dataFolder, char* out, std::size_t size);
