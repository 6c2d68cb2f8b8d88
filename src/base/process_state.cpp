#include "base/process_state.h"

#include <cctype>
#include <cstring>

#include "base/path_util.h"

ProcessState& Process() {
  static ProcessState state;
  return state;
}

void ParseSwitches(char* commandLine) {
  if (!commandLine) return;
  LowerInPlace(commandLine);
  ProcessState& ps = Process();
  if (std::strstr(commandLine, "/r") || std::strstr(commandLine, "/sr")) ps.colourReset = 1;
  if (std::strstr(commandLine, "/s") || std::strstr(commandLine, "/rs")) ps.silent = 1;
  if (std::strstr(commandLine, "/debug")) ps.debug = 1;
}
