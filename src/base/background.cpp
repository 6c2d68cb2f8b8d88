#include "base/background.h"

#include "base/path_util.h"
#include "base/settings.h"
#include "base/textures.h"

namespace {
const BackgroundMaker* g_maker = nullptr;
}

void SetBackgroundMaker(const BackgroundMaker* maker) { g_maker = maker; }

int BackgroundPath(const char* name, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  CopyText(out, size, TheSettings().backgroundFolder);
  const Texture* texture = FindTexture(name);
  if (!texture) return 0;
  return AppendText(out, size, texture->file);
}

void ReleaseBackground() {
  Settings& s = TheSettings();
  if (g_maker && (s.backgroundBitmap || s.backgroundPalette))
    g_maker->release(s.backgroundBitmap, s.backgroundPalette);
  s.backgroundBitmap = nullptr;
  s.backgroundPalette = nullptr;
  s.backgroundWidth = 0;
  s.backgroundHeight = 0;
}

void LoadBackground(const char* name) {
  Settings& s = TheSettings();
  char copy[sizeof s.Background];
  CopyText(copy, sizeof copy, name);  // name may be s.Background itself
  CopyText(s.Background, sizeof s.Background, copy);
  ReleaseBackground();
  if (!g_maker) return;

  char path[512];
  // A name outside the table would leave the bare folder, which is no file.
  if (!BackgroundPath(s.Background, path, sizeof path)) return;
  PackedDib dib;
  if (!ReadBitmapFile(path, &dib)) return;
  DibLayout layout;
  if (!DibCheckLayout(dib, &layout)) return;  // an empty block has nothing to show
  void* bitmap = nullptr;
  void* palette = nullptr;
  if (!g_maker->make(dib, &bitmap, &palette)) return;
  s.backgroundBitmap = bitmap;
  s.backgroundPalette = palette;
  s.backgroundWidth = layout.width;
  s.backgroundHeight = layout.height < 0 ? -layout.height : layout.height;
}
