// Fetching the entry a page shows: the record of a key in a hypertext file,
// through a reader (the view reader in the program).
#pragma once

#include "hypertext/hyperfile.h"

// Lower-cases key in place (the caller's text changes), opens fileName in
// the reader and returns the key's record, or the "Data Not Available" text
// when the file or the record is missing. None only without a key.
const char* EntryText(HyperFile& reader, const char* fileName, char* key);
