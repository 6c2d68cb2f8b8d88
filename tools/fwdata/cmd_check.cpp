// fwdata check DIR: reports every broken rule of an installation (a folder
// with data\) or of a content folder (herbs\, tables\ ...), one
// "PLACE: PROBLEM" line each; exit status 1 when there is any.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "command.h"
#include "content/build_content.h"
#include "content/install_check.h"

namespace {
int IsContentFolder(const std::string& dir) {
  std::error_code ec;
  namespace fs = std::filesystem;
  return !fs::is_directory(dir + "/data", ec) &&
         (fs::is_directory(dir + "/herbs", ec) || fs::is_directory(dir + "/tables", ec));
}

int RunCheck(int argc, char** argv) {
  InstallCheckOptions options;
  const char* dir = nullptr;
  int bad = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-media") == 0) options.media = 0;
    else if (!dir && argv[i][0] != '-') dir = argv[i];
    else bad = 1;
  }
  if (!dir || bad) {
    std::fprintf(stderr, "usage: fwdata check INSTALL|CONTENT [--no-media]\n");
    return 2;
  }
  Problems problems;
  if (IsContentFolder(dir)) {
    CheckContentFolder(dir, 1, &problems);
  } else {
    options.install = dir;
    CheckInstallation(options, &problems);
  }
  problems.Print(stdout);
  int errors = problems.Count(Severity::Error) + problems.Count(Severity::Pending);
  int warnings = problems.Count(Severity::Warning);
  std::fprintf(stderr, "fwdata check: %d problems, %d warnings\n", errors, warnings);
  return errors ? 1 : 0;
}

FwdataRegistrar reg_check("check", "check INSTALL|CONTENT [--no-media]", RunCheck);
}  // namespace
