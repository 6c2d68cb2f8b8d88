#include "hypertext/show_entry.h"

#include "base/path_util.h"

const char* EntryText(HyperFile& reader, const char* fileName, char* key) {
  if (!key) return nullptr;
  LowerInPlace(key);
  // A file that does not open leaves the reader empty, and the lookup then
  // gives the fallback text.
  if (fileName) reader.Open(fileName);
  return reader.GetRecord(key, 0);
}
