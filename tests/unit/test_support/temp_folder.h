// What every file-reading test needs: a temporary folder of its own, files
// written into it and read back, and the program-wide settings record and
// process state put back when the test ends.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/process_state.h"
#include "base/settings.h"

namespace test_support {

// A host path in the program's form (backslashes).
inline std::string ProgramPath(std::string host) {
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}

inline bool WriteFile(const std::string& hostPath, const std::string& bytes) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

// As WriteFile, making the folders on the way first.
inline bool WriteFileMakingFolders(const std::string& hostPath, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path(), ec);
  return WriteFile(hostPath, bytes);
}

// The whole file, or nothing when it cannot be opened.
inline std::string ReadFile(const std::string& hostPath) {
  std::string out;
  std::FILE* file = std::fopen(hostPath.c_str(), "rb");
  if (!file) return out;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, n);
  std::fclose(file);
  return out;
}

// A fresh folder below the system's temporary folder, removed with
// everything in it at the end. The default name is lower-case (the
// common-folder fall-back lower-cases paths) and has "data" in it on
// purpose: folder logic must not be fooled by that word earlier in the path.
class TempFolder {
 public:
  explicit TempFolder(const char* tag = "fw_testdata") {
    static int counter = 0;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    path_ = (base / (std::string(tag) + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter))).string();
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

// Saves the settings record and the process state and puts them back when
// it goes, so a test may change both freely.
class ScopedSettingsAndProcess {
 public:
  ScopedSettingsAndProcess() : settings_(TheSettings()), process_(Process()) {}
  ~ScopedSettingsAndProcess() {
    TheSettings() = settings_;
    Process() = process_;
  }
  ScopedSettingsAndProcess(const ScopedSettingsAndProcess&) = delete;
  ScopedSettingsAndProcess& operator=(const ScopedSettingsAndProcess&) = delete;

 private:
  Settings settings_;
  ProcessState process_;
};

}  // namespace test_support
