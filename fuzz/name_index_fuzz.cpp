// Fuzzes the name index: any bytes as the source text and as the index file,
// against a small herb table. The input is two bytes of source length
// (little-endian, cut to what follows), the source, then the index file;
// with no bytes left for it there is no index file. The index file is
// always newer than the source and the herb table, so it is read whenever
// there is one; a refused one leads to the parse.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/reporter.h"
#include "base/settings.h"
#include "search/name_index.h"
#include "tables/datafile.h"
#include "tables/list_control.h"

namespace {

class QuietReporter : public Reporter {
 public:
  void Show(const char*, const char*) override {}
};

const char* const kHerbNames[] = {"Aloe Ferox", "Beet", "Cress"};

// The run's data folder, removed when the run ends.
struct RunFolder {
  RunFolder() : path("/tmp/fwfuzz_names_" + std::to_string(getpid())) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const std::string& Folder() {
  static RunFolder folder;
  return folder.path;
}

void WriteAll(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

void MakeAnHourOld(const std::string& path) {
  std::error_code ec;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1), ec);
  if (ec) std::abort();
}

DataFile& Herbs() {
  static std::unique_ptr<DataFile> herbs;
  if (!herbs) {
    std::string program = Folder() + "/";
    for (char& c : program)
      if (c == '/') c = '\\';
    std::snprintf(TheSettings().dataFolder, sizeof TheSettings().dataFolder, "%s", program.c_str());
    TheSettings().resolved = 1;
    const char table[] = "Name,HerbID,RegID\nAloe Ferox,10,5\nAloe Ferox,11,6\nBeet,20,5\nCress,30,6\n";
    WriteAll(Folder() + "/herbid.fwd", reinterpret_cast<const std::uint8_t*>(table), sizeof table - 1);
    MakeAnHourOld(Folder() + "/herbid.fwd");
    herbs = std::make_unique<DataFile>("herbid.fwd", kOpenRequired);
    herbs->SetWritesBinaryCopy(0);
    herbs->Load();
  }
  return *herbs;
}

// Every text the index hands out lies in its buffer and ends inside it.
void CheckText(const NameIndex& index, const char* text) {
  const char* begin = index.Text();
  if (!text || !begin || text < begin || text >= begin + index.Capacity()) __builtin_trap();
  if (!std::memchr(text, 0, static_cast<std::size_t>(begin + index.Capacity() - text))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QuietReporter quiet;
  ScopedReporter scope(&quiet);
  DataFile& herbs = Herbs();

  std::size_t sourceSize = size >= 2 ? (data[0] | (data[1] << 8)) : 0;
  const std::uint8_t* rest = data + (size >= 2 ? 2 : size);
  std::size_t restSize = size >= 2 ? size - 2 : 0;
  if (sourceSize > restSize) sourceSize = restSize;
  WriteAll(Folder() + "/synonym.fwd", rest, sourceSize);
  MakeAnHourOld(Folder() + "/synonym.fwd");
  const std::string indexFile = Folder() + "/synindx.fwd";
  if (restSize > sourceSize)
    WriteAll(indexFile, rest + sourceSize, restSize - sourceSize);
  else
    std::remove(indexFile.c_str());

  NameIndex index("synonym.fwd", "herbid.fwd", "synindx.fwd", kSynonymColour, herbs);
  if (index.Count() < 0 || index.Count() > kNameIndexCapacity) __builtin_trap();
  for (int i = 0; i < index.Count(); ++i) {
    CheckText(index, index.Name(i));
    CheckText(index, index.HerbName(i));
    const ListInfo* entry = index.Entry(i);
    if (!entry || entry->alias != index.HerbName(i) || entry->colour != kSynonymColour) __builtin_trap();
    if (entry->rowTag >= herbs.RowCount()) __builtin_trap();
  }
  MemoryListControl list(1);
  index.AddAllNames(list);
  for (const char* herb : kHerbNames) index.AddNamesOf(list, herb);
  for (int i = 0; i < index.Count() && i < 64; ++i) index.AddNamesOf(list, index.HerbName(i));
  herbs.GetTextWhereIntoList("RegID", 5, &list, "HerbID", &index, &index);
  return 0;
}
