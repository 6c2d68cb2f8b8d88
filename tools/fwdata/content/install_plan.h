// Everything a build writes, made in memory first so that the limits of the
// program's readers are checked before a single file changes: the tables in
// binary form (made from their text forms by the table engine), the
// scrambled hypertext files, the name sources and the media list.
#pragma once

#include <string>
#include <vector>

#include "content/content_index.h"
#include "content/media_list.h"
#include "content/problems.h"

struct PlannedFile {
  std::string path;  // relative to the installation, forward slashes
  std::string bytes;
};

struct InstallPlan {
  std::vector<PlannedFile> files;
  std::vector<std::string> lineFolders;  // "data/LARKSPUR", ...
  std::vector<std::string> removed;      // files that must not stay (a line's products went)
  std::vector<MediaItem> media;
};

// Makes the plan. Problems of the readers' limits (file sizes, record
// counts, table engine messages) are added as errors.
int PlanInstallation(const ContentIndex& index, InstallPlan* plan, Problems* problems);

// The binary form of a table from its text form, by the program's table
// engine: the text is loaded as the program would load it and written out
// again. Engine messages become problems at place. 1 on success.
int TableBinaryForm(const std::string& text, int real, const std::string& place, std::string* binary,
                    Problems* problems, int* rows = nullptr);

// The product line folders a build makes: every products/ folder and the
// default line.
std::vector<std::string> LineCodes(const Content& content);
