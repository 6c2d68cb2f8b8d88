#include "shell/background_win.h"

#include <utility>

#include "shell/background.h"
#include "shell/dib.h"
#include "shell/dib_win.h"
#include "shell/path_util.h"
#include "shell/settings.h"

namespace {

int MakeBackground(DibView dib, void** bitmap, void** palette) {
  GdiPalette pal = CreateDibPalette(dib);
  GdiBitmap bmp = DibToBitmap(dib, pal.Get());
  if (!bmp) return 0;
  *bitmap = bmp.Release();
  *palette = pal.Release();
  return 1;
}

void ReleaseBackgroundObjects(void* bitmap, void* palette) {
  // Taken back into owners, which delete them here.
  GdiBitmap ownedBitmap(static_cast<HBITMAP>(bitmap));
  GdiPalette ownedPalette(static_cast<HPALETTE>(palette));
}

constexpr BackgroundMaker kGdiMaker = {MakeBackground, ReleaseBackgroundObjects};

}  // namespace

int LoadTextureFile(const char* path, TextureImage* out) {
  if (!out) return 0;
  *out = TextureImage{};
  PackedDib dib;
  if (!ReadBitmapFile(path, &dib)) return 0;
  DibLayout layout;
  if (!DibCheckLayout(dib, &layout)) return 0;
  GdiPalette palette = CreateDibPalette(dib);
  GdiBitmap bitmap = DibToBitmap(dib, palette.Get());
  if (!bitmap) return 0;
  out->bitmap = std::move(bitmap);
  out->palette = std::move(palette);
  out->width = layout.width;
  out->height = layout.height < 0 ? -layout.height : layout.height;
  return 1;
}

void UseGdiBackgrounds() {
  SetBackgroundMaker(&kGdiMaker);
  Settings& s = TheSettings();
  char name[sizeof s.Background];
  CopyText(name, sizeof name, s.Background);
  LoadBackground(name);
}
