// Textures as device bitmaps: the default background of hypertext windows
// and any other tiled picture (the options dialog's sample).
#pragma once

#include <windows.h>

#include "shell/gdi_handles_win.h"

struct TextureImage {
  GdiBitmap bitmap;
  GdiPalette palette;  // none for a bitmap without a colour table
  int width = 0;
  int height = 0;
};

// Reads a texture file (ReadBitmapFile, with its message for a file that is
// no bitmap) and makes its palette and device bitmap. Returns 0 and leaves
// out empty when there is no texture.
int LoadTextureFile(const char* path, TextureImage* out);

// Installs the GDI background maker and makes the background named by the
// settings. Call once at start, after the message reporter is installed;
// until then the record only names its background.
void UseGdiBackgrounds();
