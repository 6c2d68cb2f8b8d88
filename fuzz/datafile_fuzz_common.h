// Shared by the table fuzz targets: loads the input as a table of both kinds,
// asks the queries that walk it, and checks that the binary form written
// from what was read reads back as the same table.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/reporter.h"
#include "tables/datafile.h"
#include "tables/list_control.h"

namespace datafile_fuzz {

class QuietReporter : public Reporter {
 public:
  void Show(const char*, const char*) override {}
};

inline std::string TempPath(const char* name) {
  return "/tmp/fwfuzz_" + std::to_string(getpid()) + "_" + name;
}

inline void WriteAll(const std::string& path, const unsigned char* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

template <class Table>
void Ask(Table& table) {
  const int rows = table.RowCount();
  const int values = table.ColumnCount() - 1;
  for (int r = 0; r < rows; ++r) {
    if (!table.GetText(r)) std::abort();
    for (int c = 0; c < values; ++c) table.GetValue(r, c);
  }
  const char* column = table.ColumnName(0);
  if (column) {
    table.GetValue(0, column);
    for (const char* t = table.FirstWhere(column, table.GetValue(0)); t; t = table.NextWhere()) {
    }
    MemoryListControl list;
    table.GetTextWhereIntoList(column, table.GetValue(0), &list, column);
    table.GetTextWhereNotIntoList(column, table.GetValue(0), &list);
    table.GetAllIntoList(&list, column);
  }
  if (rows > 0) {
    table.FindRow(table.GetText(rows - 1), 1);
    table.FindListInfo(table.GetText(rows - 1));
  }
  table.GetListInfo(rows);
  table.CountRecords();
}

template <class Table>
void SameTable(Table& a, Table& b) {
  if (a.ColumnCount() != b.ColumnCount() || a.RowCount() != b.RowCount()) std::abort();
  if (std::strcmp(a.KeyColumnName(), b.KeyColumnName()) != 0) std::abort();
  const int values = a.ColumnCount() - 1;
  for (int c = 0; c < values; ++c)
    if (std::strcmp(a.ColumnName(c), b.ColumnName(c)) != 0) std::abort();
  for (int r = 0; r < a.RowCount(); ++r) {
    if (std::strcmp(a.GetText(r), b.GetText(r)) != 0) std::abort();
    for (int c = 0; c < values; ++c) {
      typename Table::Value x = a.GetValue(r, c);
      typename Table::Value y = b.GetValue(r, c);
      if (std::memcmp(&x, &y, sizeof x) != 0) std::abort();
    }
  }
}

template <class Table>
void Check(const std::string& path) {
  Table table("fuzz.fwd", kOpenOptional);
  table.SetHostPath(path.c_str());
  table.SetWritesBinaryCopy(0);
  Ask(table);
  if (table.ColumnCount() == 0) return;
  const std::string copy = TempPath("copy.fwd");
  if (!table.WriteBinary(copy.c_str())) std::abort();
  Table back("copy.fwd", kOpenOptional);
  back.SetHostPath(copy.c_str());
  back.Load();
  if (!back.IsBinary()) std::abort();
  SameTable(table, back);
}

inline void Run(const unsigned char* data, std::size_t size) {
  static QuietReporter quiet;
  ScopedReporter scope(&quiet);
  const std::string path = TempPath("input.fwd");
  WriteAll(path, data, size);
  Check<DataFile>(path);
  Check<RealDataFile>(path);
  std::remove(path.c_str());
  std::remove(TempPath("copy.fwd").c_str());
}

}  // namespace datafile_fuzz
