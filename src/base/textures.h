// The fixed table of background textures offered for hypertext windows:
// display name and file name in the background folder.
#pragma once

struct Texture {
  const char* name;
  const char* file;
};

inline constexpr int kTextureCount = 40;

// Row i (0 ... kTextureCount - 1); nullptr outside the table.
const Texture* TextureAt(int i);
// The row whose display name equals name without regard to case; nullptr
// when there is none.
const Texture* FindTexture(const char* name);
