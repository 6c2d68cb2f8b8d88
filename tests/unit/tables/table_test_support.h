// Shared by the table tests: a temporary folder of their own, files written
// into it, and the process-wide state put back after every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/process_state.h"
#include "base/program_end.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/wait_cursor.h"
#include "test_support/temp_folder.h"

namespace tabletest {

using test_support::ProgramPath;
using test_support::ReadFile;

// Writing a fixture file must work, or the test stops here.
inline void WriteFile(const std::string& hostPath, const std::string& bytes) {
  ASSERT_TRUE(test_support::WriteFile(hostPath, bytes)) << hostPath;
}

// Builds binary table files byte by byte, damaged ones included.
class BinaryBuilder {
 public:
  BinaryBuilder& Magic() {
    bytes_ += std::string("\x96\x19\x02\x04", 4);
    return *this;
  }
  BinaryBuilder& U16(unsigned v) {
    bytes_ += static_cast<char>(v & 0xFF);
    bytes_ += static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  BinaryBuilder& Text(const std::string& text) {
    bytes_ += text;
    bytes_ += '\0';
    return *this;
  }
  BinaryBuilder& Raw(const std::string& raw) {
    bytes_ += raw;
    return *this;
  }
  BinaryBuilder& Real(float v) {
    unsigned char b[4];
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
    bytes_.append(reinterpret_cast<char*>(b), 4);
    return *this;
  }
  // A whole-number record: length, row count, key, then the values row by row.
  BinaryBuilder& WholeRecord(const std::string& key, const std::vector<std::vector<unsigned>>& rows) {
    std::size_t values = rows.empty() ? 0 : rows[0].size();
    U16(static_cast<unsigned>(key.size() + values * rows.size() * 2 + 5));
    U16(static_cast<unsigned>(rows.size()));
    Text(key);
    for (const auto& row : rows)
      for (unsigned v : row) U16(v);
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Each test gets a folder named only with lower-case letters, digits and
// underscores (the common-folder fall-back lower-cases paths), the program's data folder
// pointing into it, a capturing reporter, and the process state restored
// afterwards.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    std::filesystem::create_directories(root_ + "/data/larkspur", ec);
    ASSERT_FALSE(ec) << root_;
    UseDataFolder("data/larkspur");
    Process().silent = 0;
    scoped_ = std::make_unique<ScopedReporter>(&reporter);
    ClearProgramEndRequest();
  }

  void TearDown() override {
    scoped_.reset();
    SetProgramEndHook(nullptr);
    ClearProgramEndRequest();
    SetWaitCursorHooks(WaitCursorHooks{});
  }

  std::string Host(const std::string& relative) const { return root_ + "/" + relative; }
  std::string Program(const std::string& relative) const { return ProgramPath(Host(relative)); }
  void Write(const std::string& relative, const std::string& bytes) { WriteFile(Host(relative), bytes); }
  std::string Read(const std::string& relative) const { return ReadFile(Host(relative)); }
  // Points the program's data folder at a folder under the test's own.
  void UseDataFolder(const std::string& relative) {
    std::string folder = Program(relative) + "\\";
    std::snprintf(TheSettings().dataFolder, sizeof TheSettings().dataFolder, "%s", folder.c_str());
    TheSettings().resolved = 1;
  }
  // Writes a file into the data folder.
  void WriteData(const std::string& name, const std::string& bytes) {
    Write("data/larkspur/" + name, bytes);
  }
  std::string DataPath(const std::string& name) const { return Program("data/larkspur/" + name); }
  std::string DataHost(const std::string& name) const { return Host("data/larkspur/" + name); }

  // The captions of everything reported so far.
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& m : reporter.messages) out.push_back(m.caption);
    return out;
  }

  CapturingReporter reporter;

 private:
  test_support::ScopedSettingsAndProcess saved_;
  test_support::TempFolder folder_{"fwtables"};
  std::unique_ptr<ScopedReporter> scoped_;

 protected:
  const std::string root_ = folder_.host();  // after folder_, which makes it
};

}  // namespace tabletest
