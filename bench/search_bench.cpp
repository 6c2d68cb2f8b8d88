// The full-text search on the limit file that "fwdata synth" makes
// (HyprHerb.fwd: 874,990 bytes, 4,000 records), against SQLite's FTS5 with
// the trigram tokenizer answering the same substring queries over the same
// record texts, and against one memchr pass over the same bytes. The ratios
// are printed after the runs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "content/problems.h"
#include "content/synth_install.h"
#include "hypertext/hyper_document.h"
#include "hypertext/hyperfile.h"
#include "search/full_text_search.h"
#include "tables/list_control.h"

namespace {

struct Query {
  const char* name;
  const char* expression;  // the search's own form
  const char* fts5;        // the same question as an FTS5 MATCH
};

// Rare: one record has all three. Common: synonyms 1000-1999 or genus
// names 2000-2999, half the records, so both terms are looked for widely.
// The first phrase stands in ten records, the second in the filler line of
// every record.
const Query kQueries[] = {
    {"rare_and3", "genus0042 synonym_0042 region_00043", "\"genus0042\" AND \"synonym_0042\" AND \"region_00043\""},
    {"common_or2", "synonym_1 | genus2", "\"synonym_1\" OR \"genus2\""},
    {"phrase", "\"species: \\hgenus004\"", "\"species: \\hgenus004\""},
    {"phrase_all", "\"words fill this\"", "\"words fill this\""},
};
constexpr int kQueryCount = sizeof kQueries / sizeof kQueries[0];

// Takes the titles as a list would, keeping only the last and a count, so
// that both searches are measured rather than a list's allocations.
class CountingList : public ListControl {
 public:
  const void* Handle() const override { return this; }
  int IsComboBox() override { return 1; }
  void Reset() override { count_ = 0; }
  int AddString(const char* text) override {
    std::size_t n = strnlen(text, sizeof last_ - 1);
    std::memcpy(last_, text, n);
    last_[n] = 0;
    return count_++;
  }
  int SetItemData(int, ListInfo*) override { return 1; }
  int Count() const { return count_; }

 private:
  int count_ = 0;
  char last_[256] = {};
};

struct Fixture {
  std::string folder;
  std::string path;
  HyperFile reader;
  HyperDocument document;
  const char* text = nullptr;
  std::size_t size = 0;
  sqlite3* db = nullptr;
  std::vector<sqlite3_stmt*> statements;

  Fixture() {
    folder = (std::filesystem::temp_directory_path() / ("fw_search_bench_" + std::to_string(getpid()))).string();
    Problems problems;
    if (!WriteSynthInstallation(folder, SynthSizes(), &problems)) {
      problems.Print(stderr);
      return;
    }
    path = folder + "/data/HyprHerb.fwd";
    if (!reader.OpenPath(path.c_str())) return;
    text = reader.WholeText();
    size = std::strlen(text);
    BuildIndex();
    for (const Query& q : kQueries) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, "SELECT title FROM records WHERE records MATCH ?1", -1, &s, nullptr);
      sqlite3_bind_text(s, 1, q.fts5, -1, SQLITE_STATIC);
      statements.push_back(s);
    }
  }
  ~Fixture() {
    for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  // One row per record: the title as the search lists it and the text it
  // searches (from the record's start to the next '>').
  void BuildIndex() {
    if (db) sqlite3_close(db);
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE VIRTUAL TABLE records USING fts5(title UNINDEXED, body, tokenize='trigram')", nullptr,
                 nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO records(title, body) VALUES(?1, ?2)", -1, &insert, nullptr);
    for (int r = 0; r < reader.RecordCount(); ++r) {
      const char* start = reader.RecordStart(r);
      std::size_t length = std::strcspn(start, ">");
      std::size_t title = std::strcspn(start, "\r\n");
      if (title > length) title = length;
      if (title && start[title - 1] == ' ') --title;
      sqlite3_bind_text(insert, 1, start, static_cast<int>(title), SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, start, static_cast<int>(length), SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

  int Search(const Query& q, ListControl& list) {
    char expression[128];
    std::snprintf(expression, sizeof expression, "%s", q.expression);
    return SearchFileAtPath(list, reader, path.c_str(), expression, &document);
  }

  int Fts5(std::size_t i, ListControl& list) {
    sqlite3_stmt* s = statements[i];
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      list.AddString(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      ++n;
    }
    sqlite3_reset(s);
    return n;
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_Search(benchmark::State& state) {
  Fixture& f = TheFixture();
  const Query& q = kQueries[state.range(0)];
  state.SetLabel(q.name);
  CountingList list;
  int found = 0;
  for (auto _ : state) {
    list.Reset();
    found = f.Search(q, list);
    benchmark::DoNotOptimize(found);
  }
  CountingList check;
  if (f.Fts5(state.range(0), check) != found) state.SkipWithError("FTS5 finds a different number of records");
  state.counters["found"] = found;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size));
}
BENCHMARK(BM_Search)->DenseRange(0, kQueryCount - 1)->Unit(benchmark::kMicrosecond);

void BM_Fts5(benchmark::State& state) {
  Fixture& f = TheFixture();
  state.SetLabel(kQueries[state.range(0)].name);
  CountingList list;
  int found = 0;
  for (auto _ : state) {
    list.Reset();
    found = f.Fts5(state.range(0), list);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_Fts5)->DenseRange(0, kQueryCount - 1)->Unit(benchmark::kMicrosecond);

// One pass of memchr over the whole text for a byte it does not hold.
void BM_MemchrPass(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(f.text, 1, f.size));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size));
}
BENCHMARK(BM_MemchrPass)->Unit(benchmark::kMicrosecond);

// What FTS5 needs first and the search does not: its index of the 4,000 records.
void BM_Fts5BuildIndex(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) f.BuildIndex();
  // The statements belong to the index they were prepared on.
  for (std::size_t i = 0; i < f.statements.size(); ++i) {
    sqlite3_finalize(f.statements[i]);
    sqlite3_prepare_v2(f.db, "SELECT title FROM records WHERE records MATCH ?1", -1, &f.statements[i], nullptr);
    sqlite3_bind_text(f.statements[i], 1, kQueries[i].fts5, -1, SQLITE_STATIC);
  }
}
BENCHMARK(BM_Fts5BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each run's time (in microseconds) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!TheFixture().text) {
    std::fprintf(stderr, "search_bench: the limit file could not be made\n");
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // With --benchmark_repetitions the medians are compared.
  auto time = [&](const std::string& name) {
    auto it = reporter.times.find(name + "_median");
    if (it == reporter.times.end()) it = reporter.times.find(name);
    return it == reporter.times.end() ? 0.0 : it->second;
  };
  double pass = time("BM_MemchrPass");
  std::printf("\n%-12s %12s %12s %14s %16s\n", "query", "search us", "fts5 us", "search/fts5", "search/memchr");
  for (int i = 0; i < kQueryCount; ++i) {
    double search = time("BM_Search/" + std::to_string(i));
    double fts5 = time("BM_Fts5/" + std::to_string(i));
    if (search <= 0) continue;
    std::printf("%-12s %12.1f %12.1f %14.3f %16.2f\n", kQueries[i].name, search, fts5, fts5 > 0 ? search / fts5 : 0.0,
                pass > 0 ? search / pass : 0.0);
  }
  benchmark::Shutdown();
  return 0;
}
