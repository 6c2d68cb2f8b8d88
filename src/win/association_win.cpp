#include "win/association_win.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/association.h"
#include "win/handles_win.h"

int OpenWithAssociation(const char* extension, const char* argument, int preferPlay) {
  const std::string command = FindAssociation(extension, 0, preferPlay);
  if (command.empty()) return 1;
  std::string line;
  if (!AssociationCommandLine(command.c_str(), argument, &line)) return 0;
  // CreateProcessA may write into the command line.
  std::vector<char> writable(line.begin(), line.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE | HIGH_PRIORITY_CLASS,
                      nullptr, nullptr, &startup, &process))
    return 0;
  KernelHandle thread(process.hThread);
  KernelHandle started(process.hProcess);
  return 1;
}
