// Shared by the table tests: a temporary folder of their own, files written
// into it, and the process-wide state put back after every test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "shell/process_state.h"
#include "shell/program_end.h"
#include "shell/reporter.h"
#include "shell/settings.h"
#include "shell/wait_cursor.h"

namespace tabletest {

inline std::string ProgramForm(std::string host) {
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}

inline void WriteFile(const std::string& hostPath, const std::string& bytes) {
  std::FILE* f = std::fopen(hostPath.c_str(), "wb");
  ASSERT_NE(f, nullptr) << hostPath;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

inline std::string ReadFile(const std::string& hostPath) {
  std::string out;
  std::FILE* f = std::fopen(hostPath.c_str(), "rb");
  if (!f) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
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

// Each test gets a folder named only with lower-case letters and digits
// (the common-folder fall-back lower-cases paths), the program's data folder
// pointing into it, a capturing reporter, and the process state restored
// afterwards.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings_ = TheSettings();
    savedProcess_ = Process();
    static int counter = 0;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    root_ = (base / ("fwtables" + std::to_string(getpid()) + "n" + std::to_string(++counter))).string();
    std::filesystem::remove_all(root_, ec);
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
    TheSettings() = savedSettings_;
    Process() = savedProcess_;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::string Host(const std::string& relative) const { return root_ + "/" + relative; }
  std::string Program(const std::string& relative) const { return ProgramForm(Host(relative)); }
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
  std::string root_;

 private:
  Settings savedSettings_;
  ProcessState savedProcess_;
  std::unique_ptr<ScopedReporter> scoped_;
};

}  // namespace tabletest
