// The content side of fwdata build and check: load a content folder, apply
// every rule, and (for a build) write the installation.
#pragma once

#include <string>

#include "content/problems.h"

struct BuildOptions {
  std::string content;      // host path of the content folder
  std::string install;      // host path of the installation
  int media = 1;            // draw the media through the media script
  std::string mediaScript;  // empty: <content>/../scripts/make-media
  std::string mediaState;   // empty: <install>.media
  int strict = 0;           // pending problems stop the build as errors do
};

// Loads and checks the content; 1 when nothing stops a build (no errors;
// with strict, no pending problems either).
int CheckContentFolder(const std::string& content, int strict, Problems* problems);

// Checks, plans and writes; prints progress to stderr. Returns the exit
// status: 0 written, 1 problems stopped it or writing failed.
int BuildInstallation(const BuildOptions& options, Problems* problems);
