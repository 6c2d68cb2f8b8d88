// fwdata: the data tool. Reads and writes the program's files with the
// program's own readers, so what it prints is what the program would see.
#include <cstdio>
#include <cstring>
#include <vector>

#include "command.h"
#include "base/process_state.h"

namespace {
std::vector<FwdataCommand>& Commands() {
  static std::vector<FwdataCommand> commands;
  return commands;
}

int Usage() {
  std::fprintf(stderr, "usage: fwdata COMMAND ARGS...\n");
  for (const FwdataCommand& c : Commands()) std::fprintf(stderr, "  fwdata %s\n", c.usage);
  return 2;
}
}  // namespace

FwdataRegistrar::FwdataRegistrar(const char* name, const char* usage, FwdataMain run) {
  Commands().push_back({name, usage, run});
}

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  for (const FwdataCommand& c : Commands())
    if (std::strcmp(c.name, argv[1]) == 0) return c.run(argc - 1, argv + 1);
  return Usage();
}
