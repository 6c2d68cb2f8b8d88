// Writing a planned installation to disk and having its media drawn.
#pragma once

#include <string>

#include "content/install_plan.h"
#include "content/problems.h"

struct WriteSummary {
  int written = 0;    // files whose bytes changed
  int unchanged = 0;  // files left as they were
  int removed = 0;
};

// Writes every planned file whose bytes differ from what is there (so an
// unchanged table keeps its time and the program's name index files stay
// current), makes the installation's folders and removes the files the plan
// drops. Returns 1 when everything was written.
int WriteInstallation(const InstallPlan& plan, const std::string& install, Problems* problems,
                      WriteSummary* summary);

// Writes the media list to list and runs script with LIST INSTALL STATE
// (state: the script's folder for what it drew before). Returns the
// script's exit status, or -1 when it could not be started.
int RunMediaScript(const std::string& script, const std::string& list, const std::string& install,
                   const std::string& state, const std::string& listText);

// Writes bytes to a host path, making its folder; 1 on success.
int WriteWholeFile(const std::string& path, const std::string& bytes);
