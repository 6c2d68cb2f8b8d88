// The annotation store with 10,000 notes on disk: reading a note (a scan of
// the keys in memory, then one record read from the text file), changing
// one, adding one (which reloads the keys), and loading the store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "annotations/annotation_store.h"
#include "annotations/memory_annotation_files.h"

namespace {

constexpr int kNotes = 10000;

std::string Le32(unsigned v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string Key(int i) { return "herb number " + std::to_string(i); }

std::string Note(int i) {
  std::string note = "Note " + std::to_string(i) + ": ";
  while (note.size() < 200) note += "take with food, not before surgery. ";
  return note.substr(0, 200);
}

// The two files of a store of n notes, as the program writes them.
void MakeFiles(int n, std::string* keys, std::string* texts) {
  *keys = std::string("\x96\x19\x05\x09", 4) + "INDX" + Le32(100) + Le32(static_cast<unsigned>(n));
  *texts = std::string("\x96\x19\x05\x09", 4) + "DATA" + Le32(2048) + Le32(static_cast<unsigned>(n));
  for (int i = 0; i < n; ++i) {
    keys->resize(16 + static_cast<std::size_t>(i) * 100, '\0');
    *keys += Key(i);
    *keys += '\0';
    texts->resize(16 + static_cast<std::size_t>(i) * 2048, '\0');
    *texts += Note(i);
    *texts += '\0';
  }
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A data folder with the 10,000 notes, made afresh for each benchmark that
// asks and removed when the run ends.
struct BenchFolder {
  BenchFolder() {
    std::error_code ec;
    path = (std::filesystem::temp_directory_path(ec) / ("fwnotes_bench" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path, ec);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// The store's data folder in the program's form.
std::string FreshStore() {
  static BenchFolder folder;
  static std::string keys, texts;
  if (keys.empty()) MakeFiles(kNotes, &keys, &texts);
  WriteFile(folder.path + "/User.IDX", keys);
  WriteFile(folder.path + "/User.FWD", texts);
  std::string program = folder.path + "/";
  for (char& c : program)
    if (c == '/') c = '\\';
  return program;
}

void BM_Get(benchmark::State& state) {
  const std::string folder = FreshStore();
  AnnotationStore store(folder.c_str());
  const std::string key = Key(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(store.Get(key.c_str()));
  if (!store.Get(key.c_str())) state.SkipWithError("note not found");
}
BENCHMARK(BM_Get)->Arg(0)->Arg(kNotes / 2)->Arg(kNotes - 1);

void BM_GetMissing(benchmark::State& state) {
  const std::string folder = FreshStore();
  AnnotationStore store(folder.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(store.Get("no such herb"));
}
BENCHMARK(BM_GetMissing);

// The same scan and record read with the files in memory: what the store
// itself costs, without the system's file calls.
void BM_GetInMemory(benchmark::State& state) {
  MemoryAnnotationFiles files;
  MakeFiles(kNotes, &files.files["M:\\d\\User.IDX"], &files.files["M:\\d\\User.FWD"]);
  AnnotationStore store("M:\\d\\", &files);
  const std::string key = Key(kNotes - 1);
  for (auto _ : state) benchmark::DoNotOptimize(store.Get(key.c_str()));
}
BENCHMARK(BM_GetInMemory);

void BM_PutExisting(benchmark::State& state) {
  const std::string folder = FreshStore();
  AnnotationStore store(folder.c_str());
  const std::string key = Key(static_cast<int>(state.range(0)));
  const std::string note = Note(1);
  for (auto _ : state)
    if (!store.Put(key.c_str(), note.c_str())) state.SkipWithError("not saved");
}
BENCHMARK(BM_PutExisting)->Arg(0)->Arg(kNotes - 1);

// Each save adds a record, so the store grows past 10,000 during the run.
void BM_PutNew(benchmark::State& state) {
  const std::string folder = FreshStore();
  AnnotationStore store(folder.c_str());
  const std::string note = Note(2);
  int n = kNotes;
  for (auto _ : state) {
    const std::string key = Key(n++);
    if (!store.Put(key.c_str(), note.c_str())) state.SkipWithError("not saved");
  }
  state.counters["records"] = store.RecordCount();
}
BENCHMARK(BM_PutNew)->Iterations(500);

void BM_Reload(benchmark::State& state) {
  const std::string folder = FreshStore();
  AnnotationStore store(folder.c_str());
  for (auto _ : state) store.Reload();
  if (store.RecordCount() != kNotes) state.SkipWithError("wrong count");
}
BENCHMARK(BM_Reload);

}  // namespace
