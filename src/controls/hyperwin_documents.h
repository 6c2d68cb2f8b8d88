// The documents of the hypertext windows. A window keeps its document as a
// 32-bit number in its extra bytes, which hold 32-bit words; a pointer does
// not fit one on a 64-bit system, so the documents live in this table and
// the number names a slot (1-based, 0 for none).
#pragma once

#include "hypertext/hyper_document.h"

inline constexpr int kMaxHyperDocuments = 32;

// Makes a new document (a text of one blank) in a free slot; 0 when every
// slot is taken.
int CreateHyperDocument();
// The document of a slot number; none for 0, a free slot or a number
// outside the table.
HyperDocument* HyperDocumentAt(int number);
// Deletes the document of a slot; other numbers are ignored.
void DeleteHyperDocument(int number);
