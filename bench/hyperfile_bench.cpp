// The hypertext reader at the size limit: a file of 875,000 bytes holding
// 4,000 records, opened whole, and record lookups in it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "hypertext/hyperfile.h"
#include "hypertext/scramble.h"

namespace {

// 3,000 records of 219 bytes and 1,000 of 218: 875,000 bytes in all.
std::string PlainFile() {
  std::string plain;
  plain.reserve(HyperFile::kReadLimit);
  char key[32];
  for (int i = 0; i < HyperFile::kMaxRecords; ++i) {
    std::size_t size = i < 3000 ? 219 : 218;
    std::snprintf(key, sizeof key, ">herb %04d\n", i);
    std::string record = key;
    static const char kLine[] = "Part Used: \\Hroot and \\Ileaf, see \\Acomfrey|. ";
    while (record.size() + sizeof kLine < size) {
      record += kLine;
      record += '\n';
    }
    record.append(size - record.size() - 1, 'x');
    record += '\n';
    plain += record;
  }
  return plain;
}

// The generated file, removed when the program ends.
struct TempFile {
  std::string path;
  ~TempFile() {
    if (!path.empty()) std::remove(path.c_str());
  }
};

const std::string& FilePath() {
  static TempFile temp;
  std::string& path = temp.path;
  if (path.empty()) {
    path = "/tmp/fw_hyperfile_bench_" + std::to_string(getpid()) + ".fwd";
    std::string stored = PlainFile();
    Scramble(stored.data(), stored.size());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
      std::fwrite(stored.data(), 1, stored.size(), file);
      std::fclose(file);
    }
  }
  return path;
}

HyperFile& Reader() {
  static HyperFile reader;
  reader.OpenPath(FilePath().c_str());
  return reader;
}

void BM_OpenFullFile(benchmark::State& state) {
  HyperFile& reader = Reader();
  for (auto _ : state) {
    reader.Close();
    benchmark::DoNotOptimize(reader.OpenPath(FilePath().c_str()));
  }
  state.counters["records"] = reader.RecordCount();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * HyperFile::kReadLimit);
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_GetRecord(benchmark::State& state) {
  HyperFile& reader = Reader();
  char key[32];
  std::snprintf(key, sizeof key, "herb %04d", static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(reader.GetRecord(key, 1));
}
BENCHMARK(BM_GetRecord)->Arg(0)->Arg(2000)->Arg(3999)->Unit(benchmark::kMicrosecond);

// A key with no record scans the whole text and builds the fallback.
void BM_GetRecordMissing(benchmark::State& state) {
  HyperFile& reader = Reader();
  for (auto _ : state) benchmark::DoNotOptimize(reader.GetRecord("ginseng", 0));
}
BENCHMARK(BM_GetRecordMissing)->Unit(benchmark::kMicrosecond);

// The full-text search's walk: every record from its start to the next '>'.
void BM_WalkRecords(benchmark::State& state) {
  HyperFile& reader = Reader();
  for (auto _ : state) {
    std::size_t total = 0;
    for (int i = 0; i < reader.RecordCount(); ++i) total += std::strcspn(reader.RecordStart(i), ">");
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_WalkRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
