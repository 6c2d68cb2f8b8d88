#include <gtest/gtest.h>

#include <set>
#include <string>

#include "test_support/settings_test_support.h"
#include "base/background.h"
#include "base/textures.h"

namespace {

using settings_test::BmpShape;
using settings_test::MakeBmpFile;
using settings_test::SettingsTest;
using test_support::WriteFile;

TEST(TexturesTest, FortyRowsWithDistinctNamesAndFiles) {
  std::set<std::string> names, files;
  for (int i = 0; i < kTextureCount; ++i) {
    const Texture* t = TextureAt(i);
    ASSERT_NE(t, nullptr);
    names.insert(t->name);
    files.insert(t->file);
  }
  EXPECT_EQ(names.size(), 40u);
  EXPECT_EQ(files.size(), 40u);
  EXPECT_EQ(TextureAt(-1), nullptr);
  EXPECT_EQ(TextureAt(40), nullptr);
  EXPECT_STREQ(TextureAt(0)->name, "<None>");
  EXPECT_STREQ(TextureAt(39)->file, "yellow3.bmp");
}

TEST(TexturesTest, LookupIgnoresCase) {
  ASSERT_NE(FindTexture("sKY"), nullptr);
  EXPECT_STREQ(FindTexture("sKY")->file, "sky.bmp");
  EXPECT_STREQ(FindTexture("<none>")->file, "None.bmp");
  EXPECT_STREQ(FindTexture("Marble")->file, "ci.bmp");
  EXPECT_STREQ(FindTexture("red/green")->file, "redgrn.bmp");
  EXPECT_EQ(FindTexture("Sky "), nullptr);
  EXPECT_EQ(FindTexture(""), nullptr);
  EXPECT_EQ(FindTexture(nullptr), nullptr);
}

// A maker that records what it was given instead of making GDI objects.
int g_made = 0;
int g_released = 0;
std::int32_t g_lastWidth = 0;
int g_fakeObject = 0;

int FakeMake(DibView dib, void** bitmap, void** palette) {
  ++g_made;
  g_lastWidth = DibWidth(dib);
  *bitmap = &g_fakeObject;
  *palette = DibColorCount(dib) ? &g_fakeObject : nullptr;
  return 1;
}
void FakeRelease(void* bitmap, void*) {
  if (bitmap == &g_fakeObject) ++g_released;
}
constexpr BackgroundMaker kFakeMaker = {FakeMake, FakeRelease};

class BackgroundTest : public SettingsTest {
 protected:
  BackgroundTest() {
    g_made = g_released = 0;
    temp.MakeFolder("bkgnd");
  }
  void Install(const char* file, const std::string& bytes) { WriteFile(temp.Host(std::string("bkgnd/") + file), bytes); }
  static std::string Texture(int width, int height, int bitCount) {
    BmpShape wanted;
    wanted.width = width;
    wanted.height = height;
    wanted.bitCount = bitCount;
    return MakeBmpFile(wanted);
  }
};

TEST_F(BackgroundTest, PathIsTheBackgroundFolderAndTheTableFile) {
  char path[512];
  EXPECT_EQ(BackgroundPath("Sky", path, sizeof path), 1);
  EXPECT_EQ(std::string(path), temp.Program("bkgnd\\sky.bmp"));
  EXPECT_EQ(BackgroundPath("Nowhere", path, sizeof path), 0);
  EXPECT_EQ(std::string(path), temp.Program("bkgnd\\"));
}

TEST_F(BackgroundTest, LoadedTextureGivesItsSizeAndIsReleasedOnReplacement) {
  SetBackgroundMaker(&kFakeMaker);
  Install("sky.bmp", Texture(64, 32, 8));
  LoadBackground("SKY");
  const Settings& s = TheSettings();
  EXPECT_STREQ(s.Background, "SKY");
  EXPECT_EQ(g_made, 1);
  EXPECT_EQ(s.backgroundWidth, 64);
  EXPECT_EQ(s.backgroundHeight, 32);
  EXPECT_NE(s.backgroundBitmap, nullptr);
  EXPECT_NE(s.backgroundPalette, nullptr);

  Install("teal.bmp", Texture(16, 16, 24));
  LoadBackground("Teal");
  EXPECT_EQ(g_released, 1);
  EXPECT_EQ(s.backgroundWidth, 16);
  EXPECT_EQ(s.backgroundPalette, nullptr);  // true colour: no palette
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(BackgroundTest, UnknownNameOrMissingFileGivesNoTextureSilently) {
  SetBackgroundMaker(&kFakeMaker);
  Install("sky.bmp", Texture(8, 8, 4));
  LoadBackground("Sky");
  LoadBackground("Nowhere");  // not in the table: the bare folder is not read
  EXPECT_STREQ(TheSettings().Background, "Nowhere");
  EXPECT_EQ(TheSettings().backgroundBitmap, nullptr);
  EXPECT_EQ(TheSettings().backgroundWidth, 0);
  EXPECT_EQ(g_released, 1);
  LoadBackground("Olive");  // in the table, not installed
  LoadBackground("");
  EXPECT_EQ(TheSettings().backgroundBitmap, nullptr);
  EXPECT_EQ(g_made, 1);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(BackgroundTest, InstalledFileThatIsNoBitmapIsReported) {
  SetBackgroundMaker(&kFakeMaker);
  Install("sand.bmp", "plain text, not a picture");
  LoadBackground("Sand");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].text, "Bitmap Load Failed");
  EXPECT_EQ(reporter.messages[0].caption, temp.Program("bkgnd\\sand.bmp"));
  EXPECT_EQ(g_made, 0);
  // Just a file header: an empty block, nothing to draw and nothing said.
  reporter.messages.clear();
  Install("sand.bmp", Texture(4, 4, 8).substr(0, 14));
  LoadBackground("Sand");
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(g_made, 0);
}

TEST_F(BackgroundTest, WithoutAMakerOnlyTheNameIsKept) {
  Install("sand.bmp", "plain text, not a picture");
  LoadBackground("Sand");
  EXPECT_STREQ(TheSettings().Background, "Sand");
  EXPECT_TRUE(reporter.messages.empty());  // nothing was read
}

TEST_F(BackgroundTest, LoadSettingsLoadsTheStoredBackground) {
  SetBackgroundMaker(&kFakeMaker);
  Install("sky.bmp", Texture(20, 10, 8));
  SetOption("Background", "Sky");
  LoadSettings();
  EXPECT_EQ(g_made, 1);
  EXPECT_EQ(TheSettings().backgroundWidth, 20);
  LoadSettings();  // a reload lets go of the old texture first
  EXPECT_EQ(g_released, 1);
  EXPECT_EQ(g_made, 2);
}

TEST_F(BackgroundTest, TooLongANameIsCutToTheField) {
  SetBackgroundMaker(&kFakeMaker);
  std::string longName(60, 'x');
  LoadBackground(longName.c_str());
  EXPECT_EQ(std::string(TheSettings().Background), std::string(29, 'x'));
  LoadBackground(TheSettings().Background);  // its own field as the argument
  EXPECT_EQ(std::string(TheSettings().Background), std::string(29, 'x'));
}

}  // namespace
