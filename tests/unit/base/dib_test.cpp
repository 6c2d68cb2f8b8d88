#include <gtest/gtest.h>

#include <string>

#include "test_support/settings_test_support.h"
#include "base/dib.h"
#include "base/wait_cursor.h"

namespace {

using settings_test::BmpShape;
using settings_test::MakeBmpFile;
using settings_test::MakeDibBody;
using settings_test::SettingsTest;
using test_support::WriteFile;

class DibTest : public SettingsTest {
 protected:
  // Writes bytes as a file and reads it back with the program's reader.
  int Read(const std::string& bytes, PackedDib* dib, const char* name = "pic.bmp") {
    WriteFile(temp.Host(name), bytes);
    path = temp.Program(name);
    return ReadBitmapFile(path.c_str(), dib);
  }
  void ExpectLoadFailedMessage() {
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, "Bitmap Load Failed");
    EXPECT_EQ(reporter.messages[0].caption, path);
    reporter.messages.clear();
  }
  std::string path;
};

struct DepthCase {
  bool core;
  int bitCount;
  std::uint32_t colors;  // DibColorCount
};

class DibDepthTest : public DibTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DibDepthTest, ReadsHeaderTableAndRowsOfEitherForm) {
  const DepthCase& c = GetParam();
  BmpShape wanted;
  wanted.core = c.core;
  wanted.bitCount = c.bitCount;
  wanted.width = 300;  // beyond 255: the core header's 16-bit fields carry it whole
  wanted.height = 7;
  std::string file = MakeBmpFile(wanted);

  PackedDib dib;
  ASSERT_EQ(Read(file, &dib), 1);
  EXPECT_TRUE(reporter.messages.empty());
  ASSERT_EQ(dib.Size(), file.size() - 14);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dib.Data()), dib.Size()), file.substr(14));

  const std::size_t header = c.core ? 12 : 40;
  const std::size_t entry = c.core ? 3 : 4;
  EXPECT_EQ(DibForm(dib), c.core ? DibHeaderForm::Core : DibHeaderForm::Info);
  EXPECT_EQ(DibWidth(dib), 300);
  EXPECT_EQ(DibHeight(dib), 7);
  EXPECT_EQ(DibBitCount(dib), c.bitCount);
  EXPECT_EQ(DibColorCount(dib), c.colors);
  EXPECT_EQ(DibPaletteSize(dib), c.colors * entry);
  EXPECT_EQ(DibBits(dib), header + c.colors * entry);

  DibLayout layout;
  ASSERT_EQ(DibCheckLayout(dib, &layout), 1);
  EXPECT_EQ(layout.pixelBytes, settings_test::RowStride(300, c.bitCount) * 7);
  EXPECT_EQ(layout.bitsOffset + layout.pixelBytes, dib.Size());
}

INSTANTIATE_TEST_SUITE_P(Depths, DibDepthTest,
                         ::testing::Values(DepthCase{false, 1, 2}, DepthCase{false, 4, 16},
                                           DepthCase{false, 8, 256}, DepthCase{false, 24, 0},
                                           DepthCase{true, 1, 2}, DepthCase{true, 4, 16},
                                           DepthCase{true, 8, 256}, DepthCase{true, 24, 0}));

TEST_F(DibTest, ColoursUsedFieldSetsTheTableSize) {
  BmpShape wanted;
  wanted.bitCount = 4;
  wanted.colorsUsed = 5;
  PackedDib dib;
  ASSERT_EQ(Read(MakeBmpFile(wanted), &dib), 1);
  EXPECT_EQ(DibColorCount(dib), 5u);
  EXPECT_EQ(DibPaletteSize(dib), 20u);
  EXPECT_EQ(DibBits(dib), 60u);
}

TEST_F(DibTest, FileHeaderAloneGivesAnEmptyBlockWithoutMessage) {
  std::string file = MakeBmpFile(BmpShape{}).substr(0, 14);
  PackedDib dib;
  ASSERT_EQ(Read(file, &dib), 1);
  EXPECT_EQ(dib.Size(), 0u);
  EXPECT_TRUE(reporter.messages.empty());
  // Nothing to draw, and nothing read past the block.
  EXPECT_EQ(DibCheckLayout(dib, nullptr), 0);
  EXPECT_EQ(DibColorCount(dib), 0u);
  EXPECT_EQ(DibWidth(dib), 0);
}

TEST_F(DibTest, MissingFileAndFolderAreSilent) {
  PackedDib dib;
  path = temp.Program("absent.bmp");
  EXPECT_EQ(ReadBitmapFile(path.c_str(), &dib), 0);
  temp.MakeFolder("folder.bmp");
  path = temp.Program("folder.bmp");
  EXPECT_EQ(ReadBitmapFile(path.c_str(), &dib), 0);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(DibTest, RefusalIsShownEvenWhenSilent) {
  Process().silent = 1;
  PackedDib dib;
  EXPECT_EQ(Read("This is a text file.\r\n", &dib, "text.bmp"), 0);
  ExpectLoadFailedMessage();
  EXPECT_EQ(dib.Size(), 0u);
}

TEST_F(DibTest, ReadsBlocksLargerThanOnePiece) {
  BmpShape wanted;
  wanted.bitCount = 24;
  wanted.width = 301;   // rows with padding
  wanted.height = 150;  // body well over 32,767 bytes
  std::string file = MakeBmpFile(wanted);
  ASSERT_GT(file.size(), 3u * 32767);
  PackedDib dib;
  ASSERT_EQ(Read(file, &dib), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dib.Data()), dib.Size()), file.substr(14));
}

TEST_F(DibTest, AcceptsTopDownRowsLongerHeadersAndBitFields) {
  PackedDib dib;
  BmpShape topDown;
  topDown.bitCount = 24;
  topDown.height = -5;
  ASSERT_EQ(Read(MakeBmpFile(topDown), &dib), 1);
  EXPECT_EQ(DibHeight(dib), -5);

  BmpShape v5;
  v5.headerSize = 124;
  v5.bitCount = 8;
  ASSERT_EQ(Read(MakeBmpFile(v5), &dib), 1);
  EXPECT_EQ(DibForm(dib), DibHeaderForm::Info);
  EXPECT_EQ(DibBits(dib), 124u + 256 * 4);

  // A bare 40-byte header with bit fields: three masks before the pixels.
  BmpShape fields;
  fields.bitCount = 16;
  fields.compression = 3;
  fields.tableEntries = 3;  // the masks take the place of a table here
  ASSERT_EQ(Read(MakeBmpFile(fields), &dib), 1);
  EXPECT_EQ(DibBits(dib), 52u);

  BmpShape rle;
  rle.bitCount = 8;
  rle.compression = 1;
  rle.imageSize = 10;
  rle.pixelBytes = 10;
  ASSERT_EQ(Read(MakeBmpFile(rle), &dib), 1);
  EXPECT_TRUE(reporter.messages.empty());
}

struct DamagedCase {
  const char* what;
  std::string bytes;
};

BmpShape BmpOf(int bitCount) {
  BmpShape s;
  s.bitCount = bitCount;
  return s;
}

std::string Cut(std::string s, std::size_t drop) { return s.substr(0, s.size() - drop); }

std::string WithShape(void (*change)(BmpShape&)) {
  BmpShape s = BmpOf(8);
  change(s);
  return MakeBmpFile(s);
}

std::vector<DamagedCase> DamagedFiles() {
  std::string good = MakeBmpFile(BmpOf(8));
  std::string wrongMagic = good;
  wrongMagic[0] = 'M';
  wrongMagic[1] = 'B';
  return {
      {"shorter than the file header", "BM\x10\x00"},
      {"not BM", wrongMagic},
      {"header cut short", good.substr(0, 14 + 20)},
      {"colour table cut short", good.substr(0, 14 + 40 + 100)},
      {"last pixel row one byte short", Cut(good, 1)},
      {"core header cut short", MakeBmpFile([] { BmpShape s; s.core = true; return s; }()).substr(0, 14 + 8)},
      {"colours used beyond the file", WithShape([](BmpShape& s) { s.colorsUsed = 1000; s.tableEntries = 256; })},
      {"colours used at the top of the range", WithShape([](BmpShape& s) { s.colorsUsed = 0xFFFFFFFFu; s.tableEntries = 4; })},
      {"width beyond the file", WithShape([](BmpShape& s) { s.width = 0x7FFFFFFF; s.pixelBytes = 64; })},
      {"height beyond the file", WithShape([](BmpShape& s) { s.height = -0x7FFFFFFF - 1; s.pixelBytes = 64; })},
      {"zero width", WithShape([](BmpShape& s) { s.width = 0; s.pixelBytes = 16; })},
      {"negative width", WithShape([](BmpShape& s) { s.width = -4; s.pixelBytes = 16; })},
      {"zero height", WithShape([](BmpShape& s) { s.height = 0; s.pixelBytes = 16; })},
      {"three bits per pixel", WithShape([](BmpShape& s) { s.bitCount = 3; s.tableEntries = 8; })},
      {"JPEG compression", WithShape([](BmpShape& s) { s.compression = 4; })},
      {"run-length without image size", WithShape([](BmpShape& s) { s.compression = 1; s.pixelBytes = 10; })},
      {"run-length size beyond the file", WithShape([](BmpShape& s) { s.compression = 1; s.imageSize = 50; s.pixelBytes = 10; })},
      {"run-length of the wrong depth", WithShape([](BmpShape& s) { s.compression = 2; s.imageSize = 10; s.pixelBytes = 10; })},
      {"header size of 20", WithShape([](BmpShape& s) { s.headerSize = 20; })},
      {"header size beyond the file", WithShape([](BmpShape& s) { s.headerSize = 0xFFFFFFF0u; })},
      {"bit fields with a header too short for masks", WithShape([](BmpShape& s) { s.headerSize = 44; s.bitCount = 16; s.compression = 3; })},
  };
}

class DamagedBitmapTest : public DibTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBitmapTest, IsRefusedWithTheMessage) {
  PackedDib dib;
  EXPECT_EQ(Read(GetParam().bytes, &dib), 0) << GetParam().what;
  EXPECT_EQ(dib.Size(), 0u);
  ExpectLoadFailedMessage();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedBitmapTest, ::testing::ValuesIn(DamagedFiles()));

TEST(DibQueries, ShortBlocksAnswerZeroWithoutReadingPastThem) {
  std::string body = MakeDibBody(BmpOf(8));
  for (std::size_t n : {0u, 3u, 4u, 11u, 39u}) {
    // A copy of exactly n bytes, so that ASan sees any read past it.
    std::string piece = body.substr(0, n);
    std::vector<unsigned char> block(piece.begin(), piece.end());
    DibView view{block.empty() ? nullptr : block.data(), block.size()};
    EXPECT_EQ(DibWidth(view), 0) << n;
    EXPECT_EQ(DibColorCount(view), 0u) << n;
    EXPECT_EQ(DibBits(view), 0u) << n;
    EXPECT_EQ(DibCheckLayout(view, nullptr), 0) << n;
  }
}

int g_shown = 0;
int g_restored = 0;
void* ShowWait() {
  ++g_shown;
  return &g_shown;
}
void RestoreCursor(void* previous) {
  if (previous == &g_shown) ++g_restored;
}

TEST_F(DibTest, ShowsTheWaitCursorAndRestoresIt) {
  SetWaitCursorHooks({ShowWait, RestoreCursor});
  g_shown = g_restored = 0;
  PackedDib dib;
  Read(MakeBmpFile(BmpOf(4)), &dib);
  Read("not a bitmap", &dib);
  SetWaitCursorHooks({});
  EXPECT_EQ(g_shown, 2);
  EXPECT_EQ(g_restored, 2);
  reporter.messages.clear();
}

}  // namespace
