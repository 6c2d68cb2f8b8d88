// The default background texture of hypertext windows. The portable part
// finds the file and reads it; turning the packed bitmap into a device bitmap
// and palette is the program's (background_win.cpp installs the maker).
#pragma once

#include <cstddef>

#include "base/dib.h"

struct BackgroundMaker {
  // Makes a device bitmap and a palette (none when the bitmap has no colour
  // table) from a checked packed bitmap. Returns 1 on success.
  int (*make)(DibView dib, void** bitmap, void** palette);
  // Deletes what make returned; either may be null.
  void (*release)(void* bitmap, void* palette);
};

// Installs the maker (nullptr: none). Until one is installed, LoadBackground
// only records the name: the record is loaded before the entry routine, when
// neither drawing nor message boxes are ready.
void SetBackgroundMaker(const BackgroundMaker* maker);

// The texture file of a display name: the background folder followed by the
// file of the texture table's row (compared without regard to case). Returns
// 0 and the bare folder when the name is not in the table.
int BackgroundPath(const char* name, char* out, std::size_t size);

// Stores name as Background and replaces the background bitmap and palette.
// A name not in the table or a texture that is not installed gives no texture
// and no message; a file that is no bitmap reports "Bitmap Load Failed".
void LoadBackground(const char* name);

// Deletes the background bitmap and palette and clears them and their size.
void ReleaseBackground();
