#include "content/install_writer.h"

#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>

#include "content/source_text.h"

extern char** environ;

namespace fs = std::filesystem;

int WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string temp = path + ".new";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return 0;
  int ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0) ok = 0;
  // Renamed into place, so a reader never sees half a file.
  if (ok) fs::rename(temp, path, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    return 0;
  }
  return 1;
}

int WriteInstallation(const InstallPlan& plan, const std::string& install, Problems* problems,
                      WriteSummary* summary) {
  std::error_code ec;
  int ok = 1;
  for (const char* folder : {"data", "labels", "sound", "bitmap", "bkgnd", "AVI"}) {
    fs::create_directories(install + "/" + folder, ec);
    if (ec) {
      problems->Error(install + "/" + folder, "cannot be made: " + ec.message());
      ok = 0;
    }
  }
  for (const std::string& folder : plan.lineFolders) fs::create_directories(install + "/" + folder, ec);
  for (const PlannedFile& f : plan.files) {
    std::string path = install + "/" + f.path;
    std::string old;
    if (ReadWholeFile(path, &old) && old == f.bytes) {
      ++summary->unchanged;
      continue;
    }
    if (!WriteWholeFile(path, f.bytes)) {
      problems->Error(f.path, "cannot be written");
      ok = 0;
      continue;
    }
    ++summary->written;
  }
  for (const std::string& r : plan.removed)
    if (fs::remove(install + "/" + r, ec)) ++summary->removed;
  return ok;
}

int RunMediaScript(const std::string& script, const std::string& list, const std::string& install,
                   const std::string& state, const std::string& listText) {
  if (!WriteWholeFile(list, listText)) return -1;
  std::string bash = "bash";
  std::vector<std::string> args = {bash, script, list, install, state};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "bash", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
