#include "app/background_win.h"

#include <utility>

#include "base/background.h"
#include "base/dib.h"
#include "win/dib_win.h"
#include "base/path_util.h"
#include "base/settings.h"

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

void UseGdiBackgrounds() {
  SetBackgroundMaker(&kGdiMaker);
  Settings& s = TheSettings();
  char name[sizeof s.Background];
  CopyText(name, sizeof name, s.Background);
  LoadBackground(name);
}
