// fwdata commands register themselves, one source file per command group,
// so that adding a command touches no shared list.
#pragma once

using FwdataMain = int (*)(int argc, char** argv);  // argv[0] is the command name

struct FwdataCommand {
  const char* name;
  const char* usage;
  FwdataMain run;
};

class FwdataRegistrar {
 public:
  FwdataRegistrar(const char* name, const char* usage, FwdataMain run);
};

// Usage: static FwdataRegistrar reg_dump("dump", "dump FILE [--whole|--real]", RunDump);
