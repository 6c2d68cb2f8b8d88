#include "base/textures.h"

#include "base/path_util.h"

namespace {
constexpr Texture kTextures[kTextureCount] = {
    {"<None>", "None.bmp"},
    {"Blue", "blue1.bmp"},
    {"Blue Paper 1", "bluetex1.bmp"},
    {"Blue Paper 2", "bluetex2.bmp"},
    {"Blue Stone", "blueston.bmp"},
    {"Bumps 1", "bumps1.bmp"},
    {"Bumps 2", "bumps2.bmp"},
    {"Bumps 3", "bumps3.bmp"},
    {"Chalk", "chalk.bmp"},
    {"Clouds", "clouds.bmp"},
    {"Dark", "dark.bmp"},
    {"Gray Stucco", "gray.bmp"},
    {"Gray Marble", "marble.bmp"},
    {"Green 1", "green1.bmp"},
    {"Green 2", "green2.bmp"},
    {"Light", "light.bmp"},
    {"Many Color 1", "manyclr1.bmp"},
    {"Many Color 2", "manyclr2.bmp"},
    {"Marble", "ci.bmp"},
    {"Olive", "olive.bmp"},
    {"Paper 1", "paper1.bmp"},
    {"Paper 2", "paper2.bmp"},
    {"Paper 3", "paper3.bmp"},
    {"Pelt", "pelt.bmp"},
    {"Red/Green", "redgrn.bmp"},
    {"Red Rock", "redrock.bmp"},
    {"Rock Wall", "rockwall.bmp"},
    {"Sand", "sand.bmp"},
    {"Solid Black", "sldblack.bmp"},
    {"Solid Gray", "sldgray.bmp"},
    {"Sky", "sky.bmp"},
    {"Tan 1", "tan1.bmp"},
    {"Tan 2", "tan2.bmp"},
    {"Teal", "teal.bmp"},
    {"Texture 1", "texture1.bmp"},
    {"Texture 2", "texture2.bmp"},
    {"Wrinkled Paper", "wrinkle.bmp"},
    {"Yellow 1", "yellow1.bmp"},
    {"Yellow 2", "yellow2.bmp"},
    {"Yellow 3", "yellow3.bmp"},
};
}  // namespace

const Texture* TextureAt(int i) { return i >= 0 && i < kTextureCount ? &kTextures[i] : nullptr; }

const Texture* FindTexture(const char* name) {
  if (!name) return nullptr;
  for (const Texture& t : kTextures)
    if (CompareNoCase(t.name, name) == 0) return &t;
  return nullptr;
}
