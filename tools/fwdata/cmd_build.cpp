// fwdata build CONTENT INSTALL: compiles the content sources into the
// installation the program reads.
#include <cstdio>
#include <cstring>
#include <string>

#include "command.h"
#include "content/build_content.h"

namespace {
int RunBuild(int argc, char** argv) {
  BuildOptions options;
  const char* paths[2] = {};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--no-media") == 0) options.media = 0;
    else if (std::strcmp(a, "--strict") == 0) options.strict = 1;
    else if (std::strcmp(a, "--media-script") == 0 && i + 1 < argc) options.mediaScript = argv[++i];
    else if (std::strcmp(a, "--media-state") == 0 && i + 1 < argc) options.mediaState = argv[++i];
    else if (a[0] == '-' || count == 2) count = 3;
    else paths[count++] = a;
  }
  if (count != 2) {
    std::fprintf(stderr, "usage: fwdata build CONTENT INSTALL [--no-media] [--strict] "
                         "[--media-script PATH] [--media-state DIR]\n");
    return 2;
  }
  options.content = paths[0];
  options.install = paths[1];
  // "out/" and "out" are one installation (its media state lies beside it).
  while (options.install.size() > 1 && options.install.back() == '/') options.install.pop_back();
  Problems problems;
  int status = BuildInstallation(options, &problems);
  problems.Print(stdout);
  int errors = problems.Count(Severity::Error), pending = problems.Count(Severity::Pending);
  if (errors || pending)
    std::fprintf(stderr, "fwdata build: %d errors, %d pending (entries not written yet)\n", errors, pending);
  if (status) std::fprintf(stderr, "fwdata build: no installation written\n");
  return status;
}

FwdataRegistrar reg_build("build", "build CONTENT INSTALL [--no-media] [--strict] [--media-script PATH] [--media-state DIR]",
                          RunBuild);
}  // namespace
