// Runs a program the way a shell script would: its standard output and its
// exit status, for the tests that drive the data tool and outside readers.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test_support {

// The command's standard output; its exit status (-1 when it did not exit
// normally or could not start) in *status when given.
inline std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string out;
  if (status) *status = -1;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  int raw = pclose(pipe);
  if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

struct FwdataRun {
  int exitCode = -1;
  std::string out;
};

#ifdef FWDATA_PATH
// Runs the data tool with args as the shell reads them; standard error is
// dropped.
inline FwdataRun RunFwdata(const std::string& args) {
  FwdataRun run;
  run.out = RunCommand(std::string("'") + FWDATA_PATH + "' " + args + " 2>/dev/null", &run.exitCode);
  return run;
}
#endif

}  // namespace test_support
