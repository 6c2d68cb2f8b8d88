// Fixtures for the hypertext file tests: a temporary folder made for one
// test, scrambled files written into it, and the program-wide state that the
// readers use, restored afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "hypertext/scramble.h"
#include "shell/process_state.h"
#include "shell/settings.h"

namespace hypertext_test {

// A host path in the program's form (backslashes).
inline std::string ProgramPath(std::string host) {
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}

inline bool WriteBytes(const std::string& hostPath, const std::string& bytes) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

inline std::string Scrambled(std::string plain) {
  if (!plain.empty()) Scramble(plain.data(), plain.size());
  return plain;
}

// Writes plain text as a stored hypertext file.
inline bool WriteHyperFile(const std::string& hostPath, const std::string& plain) {
  return WriteBytes(hostPath, Scrambled(plain));
}

// A fresh, lower-case folder below the system's temporary folder, removed
// with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    path_ = (base / ("fw_hypertext_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                .string();
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& host() const { return path_; }
  std::string Host(const std::string& relative) const { return path_ + "/" + relative; }
  std::string Program(const std::string& relative) const { return ProgramPath(Host(relative)); }
  std::string MakeFolder(const std::string& relative) const {
    std::error_code ec;
    std::filesystem::create_directories(Host(relative), ec);
    return Host(relative);
  }

 private:
  std::string path_;
};

// Saves the settings record and the process state and puts them back.
class GlobalsGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings_ = TheSettings();
    savedProcess_ = Process();
  }
  void TearDown() override {
    TheSettings() = savedSettings_;
    Process() = savedProcess_;
  }

 private:
  Settings savedSettings_;
  ProcessState savedProcess_;
};

}  // namespace hypertext_test
