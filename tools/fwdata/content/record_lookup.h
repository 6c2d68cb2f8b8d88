// Which record a hypertext look-up finds, without scanning the file once
// per key. The reader searches for '>' + key and takes the first place
// where the first or the second character after it ends the key line, so a
// key finds the first record whose key line is the key itself or the key
// and one more character (a record keyed "sages" is found for "sage" when
// it comes first). Key lines here are as stored, without their line end.
#pragma once

#include <map>
#include <string>
#include <vector>

class RecordLookup {
 public:
  explicit RecordLookup(const std::vector<std::string>& keyLines);
  // Index of the record the reader returns for key; -1 when none.
  int Find(const std::string& key) const;

 private:
  std::map<std::string, int> exact_;     // key line -> first record
  std::map<std::string, int> oneShort_;  // key line without its last character -> first record
};
