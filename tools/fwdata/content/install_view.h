// An installation as the program reads it: tables loaded by the table
// engine and copied out into plain rows, files found the way a Windows file
// system finds them (without regard to case).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/problems.h"

struct TableView {
  int present = 0;  // the file was found
  int loaded = 0;   // the engine read columns from it
  int binary = 0;
  std::string place;  // "data/LARKSPUR/herbid.fwd"
  std::vector<std::string> columns;  // columns[0] is the key column
  std::vector<std::string> keys;
  std::vector<std::vector<double>> values;  // per row, one per value column

  int Rows() const { return static_cast<int>(keys.size()); }
  // Value index of a column, -1 when absent.
  int Column(const char* name) const;
};

// Loads a table with the program's engine (no binary copy written beside
// it). real selects the real-number kind. Engine messages become problems.
void LoadTableView(const std::string& hostPath, const std::string& place, int real, TableView* view,
                   Problems* problems);

// A folder's entries by lower-cased name, for look-ups that ignore case.
class FolderListing {
 public:
  FolderListing() = default;
  explicit FolderListing(const std::string& hostFolder);
  // The entry's real name, or empty when there is none.
  std::string Find(const std::string& name) const;
  const std::map<std::string, std::string>& Entries() const { return entries_; }
  int Exists() const { return exists_; }

 private:
  std::map<std::string, std::string> entries_;
  int exists_ = 0;
};
