// Fixtures for the settings and bitmap tests: a temporary folder made for one
// test, a memory store and a capturing reporter installed for it, and the
// program-wide state put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/background.h"
#include "base/memory_store.h"
#include "base/path_util.h"
#include "base/process_state.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "test_support/temp_folder.h"

namespace settings_test {

// Installs a memory store and a capturing reporter, makes the temporary
// folder the start folder, and restores the process state, the settings
// record, the store and the background maker afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : reporterScope_(&reporter) {
    SetProgramStore(&store);
    Process() = ProcessState{};
    CopyText(Process().startFolder, sizeof Process().startFolder, test_support::ProgramPath(temp.host()).c_str());
    LoadSettings();  // folders under the temporary folder, options from the empty store
  }
  ~SettingsTest() override {
    ReleaseBackground();
    SetBackgroundMaker(nullptr);
    SetProgramStore(nullptr);
  }

  void SetOption(const char* name, const char* value) {
    store.Set(StoreRoot::User, kOptionsKey, name, value);
  }
  std::string Option(const char* name) const {
    std::string v;
    return store.Get(StoreRoot::User, kOptionsKey, name, &v) ? v : std::string("<missing>");
  }

  test_support::TempFolder temp;
  MemoryStore store;
  CapturingReporter reporter;

 private:
  test_support::ScopedSettingsAndProcess saved_;
  ScopedReporter reporterScope_;
};

// A BMP file built byte by byte: the 14-byte file header, an info (40-byte)
// or core (12-byte) header, a colour table and pixel rows.
struct BmpShape {
  bool core = false;
  std::int32_t width = 4;
  std::int32_t height = 3;
  int bitCount = 8;
  std::uint32_t colorsUsed = 0;   // info header only
  std::uint32_t compression = 0;  // info header only
  std::uint32_t imageSize = 0;    // info header only
  std::uint32_t headerSize = 0;   // 0: 40 or 12 by form
  int tableEntries = -1;          // -1: as the header implies
  long pixelBytes = -1;           // -1: exactly what the rows need
};

inline void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::size_t RowStride(std::int32_t width, int bitCount) {
  return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

inline int ImpliedEntries(const BmpShape& b) {
  if (!b.core && b.colorsUsed) return static_cast<int>(b.colorsUsed);
  return b.bitCount <= 8 ? 1 << b.bitCount : 0;
}

// The body: everything after the file header.
inline std::string MakeDibBody(const BmpShape& b) {
  std::string s;
  if (b.core) {
    PutLe(s, b.headerSize ? b.headerSize : 12, 4);
    PutLe(s, static_cast<std::uint32_t>(b.width), 2);
    PutLe(s, static_cast<std::uint32_t>(b.height), 2);
    PutLe(s, 1, 2);
    PutLe(s, static_cast<std::uint32_t>(b.bitCount), 2);
  } else {
    PutLe(s, b.headerSize ? b.headerSize : 40, 4);
    PutLe(s, static_cast<std::uint32_t>(b.width), 4);
    PutLe(s, static_cast<std::uint32_t>(b.height), 4);
    PutLe(s, 1, 2);
    PutLe(s, static_cast<std::uint32_t>(b.bitCount), 2);
    PutLe(s, b.compression, 4);
    PutLe(s, b.imageSize, 4);
    PutLe(s, 2835, 4);
    PutLe(s, 2835, 4);
    PutLe(s, b.colorsUsed, 4);
    PutLe(s, 0, 4);
    // Longer headers are padded with zeros; a lying size is left lying.
    std::size_t header = b.headerSize ? b.headerSize : 40;
    if (header <= 124)
      while (s.size() < header) s += '\0';
  }
  int entries = b.tableEntries >= 0 ? b.tableEntries : ImpliedEntries(b);
  for (int i = 0; i < entries; ++i) {
    s += static_cast<char>(i * 3);   // blue
    s += static_cast<char>(i * 5);   // green
    s += static_cast<char>(i * 7);   // red
    if (!b.core) s += '\0';
  }
  long rows = b.height < 0 ? -static_cast<long>(b.height) : b.height;
  long pixels = b.pixelBytes >= 0 ? b.pixelBytes : static_cast<long>(RowStride(b.width, b.bitCount)) * rows;
  for (long i = 0; i < pixels; ++i) s += static_cast<char>(i * 13 + 1);
  return s;
}

inline std::string MakeBmpFile(const BmpShape& b) {
  std::string body = MakeDibBody(b);
  std::string s = "BM";
  PutLe(s, static_cast<std::uint32_t>(14 + body.size()), 4);
  PutLe(s, 0, 4);
  PutLe(s, 14, 4);  // the reader ignores the pixel offset
  return s + body;
}

}  // namespace settings_test
