// The synonym index built at start-up: parsed from its source, or taken
// from its index file, at the 4,000-name limit. An index file is only taken
// below 4,000 names, so the largest one taken holds 3,999; at 4,000 every
// start reads the file, refuses its count and parses.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/settings.h"
#include "search/name_index.h"
#include "tables/datafile.h"

namespace {

constexpr int kHerbs = 4000;

// The data folder of the run, with a herb table of 4,000 herbs of three rows
// each, removed when the run ends.
struct BenchFolder {
  BenchFolder() {
    std::error_code ec;
    path = (std::filesystem::temp_directory_path(ec) / ("fwnames_bench" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path, ec);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const std::string& Folder() {
  static BenchFolder folder;
  return folder.path;
}

std::string HerbName(int h) { return "Herb number " + std::to_string(h); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void MakeAnHourOld(const std::string& path) {
  std::error_code ec;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1), ec);
}

// The data folder set, the herb table loaded and a source of names written
// (one a line, for the first herbsNamed herbs in turn), all older than an
// index file written now.
DataFile& Setup(int names, int herbsNamed = kHerbs) {
  static std::unique_ptr<DataFile> herbs;
  const std::string& folder = Folder();
  if (!herbs) {
    std::string program = folder + "/";
    for (char& c : program)
      if (c == '/') c = '\\';
    std::snprintf(TheSettings().dataFolder, sizeof TheSettings().dataFolder, "%s", program.c_str());
    TheSettings().resolved = 1;
    std::string table = "Name,HerbID,IndID,SysID,RegID,ActID\n";
    for (int h = 0; h < kHerbs; ++h)
      for (int r = 0; r < 3; ++r)
        table += HerbName(h) + "," + std::to_string(h + 1) + "," + std::to_string(r + 1) + ",1,1,1\n";
    WriteFile(folder + "/herbid.fwd", table);
    herbs = std::make_unique<DataFile>("herbid.fwd", kOpenRequired);
    herbs->SetWritesBinaryCopy(0);
    herbs->Load();
    MakeAnHourOld(folder + "/herbid.fwd");
  }
  std::string source;
  for (int i = 0; i < names; ++i) source += "Synonym " + std::to_string(i) + ">" + HerbName(i % herbsNamed) + "\n";
  WriteFile(folder + "/synonym.fwd", source);
  MakeAnHourOld(folder + "/synonym.fwd");
  std::remove((folder + "/synindx.fwd").c_str());
  return *herbs;
}

std::unique_ptr<NameIndex> Synonyms(DataFile& herbs) {
  return std::make_unique<NameIndex>("synonym.fwd", "herbid.fwd", "synindx.fwd", kSynonymColour, herbs);
}

// No index file: the parse, a herb-table search per line, then the index
// file written.
void BM_SynonymsFromSource(benchmark::State& state) {
  DataFile& herbs = Setup(static_cast<int>(state.range(0)));
  const std::string index = Folder() + "/synindx.fwd";
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(index.c_str());
    state.ResumeTiming();
    auto names = Synonyms(herbs);
    if (names->FromIndexFile()) state.SkipWithError("the index file was taken");
    benchmark::DoNotOptimize(names->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same with every name for the first herb, whose row the search meets
// first: what the parse costs without the herb-table search.
void BM_SynonymsFromSourceOneHerb(benchmark::State& state) {
  DataFile& herbs = Setup(static_cast<int>(state.range(0)), 1);
  const std::string index = Folder() + "/synindx.fwd";
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(index.c_str());
    state.ResumeTiming();
    auto names = Synonyms(herbs);
    if (names->FromIndexFile()) state.SkipWithError("the index file was taken");
    benchmark::DoNotOptimize(names->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A current index file: read and its entries copied from the herb table.
void BM_SynonymsFromIndexFile(benchmark::State& state) {
  DataFile& herbs = Setup(static_cast<int>(state.range(0)));
  Synonyms(herbs);  // writes the index file
  for (auto _ : state) {
    auto names = Synonyms(herbs);
    if (!names->FromIndexFile()) state.SkipWithError("the index file was not taken");
    benchmark::DoNotOptimize(names->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What every start does at 4,000 names: the index file is read and refused,
// the source parsed and the index file written again.
void BM_SynonymsFromRefusedIndexFile(benchmark::State& state) {
  DataFile& herbs = Setup(static_cast<int>(state.range(0)));
  Synonyms(herbs);
  for (auto _ : state) {
    auto names = Synonyms(herbs);
    if (names->FromIndexFile()) state.SkipWithError("the index file was taken");
    benchmark::DoNotOptimize(names->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_SynonymsFromSource)->Arg(3999)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynonymsFromSourceOneHerb)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynonymsFromIndexFile)->Arg(3999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynonymsFromRefusedIndexFile)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
