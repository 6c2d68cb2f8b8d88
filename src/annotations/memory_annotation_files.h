// A folder of annotation files held in memory, for tests, the fuzz target
// and the data tool's checks. Writes land at once; the permission sets model
// a read-only folder, files that open only for reading and files that are
// there but cannot be opened.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "annotations/annotation_files.h"

class MemoryAnnotationFiles : public AnnotationFiles {
 public:
  std::unique_ptr<AnnotationFile> Open(const char* path, AnnotationFileMode mode) override;
  int CreateNew(const char* path) override;
  int Exists(const char* path) override;
  int Remove(const char* path) override;
  int Rename(const char* from, const char* to) override;

  // Contents by path, free for tests to read and change.
  std::map<std::string, std::string> files;
  // No file can be made, removed or renamed (existing files stay writable).
  int readOnlyFolder = 0;
  // These open for reading only.
  std::set<std::string> readOnlyFiles;
  // These are there but cannot be opened.
  std::set<std::string> lockedFiles;
};
