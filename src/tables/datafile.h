// DataFile: one table file in memory, whole-number values (unsigned 16-bit);
// RealDataFile: the same with real-number values (32-bit float). Both load
// on their first query. Texts returned point into the table and stay valid
// until it is freed or loads again.
#pragma once

#include <cstdint>

#include "tables/datafile_core.h"

template <class V>
class BasicDataFile : public DataFileCore {
 public:
  using Value = V;

  BasicDataFile(const char* fileName, int openMode)
      : DataFileCore(ValueTraits<V>::kKind, fileName, openMode) {}

  // The value in the row and the named column; with no name (nullptr, not
  // NULL, which would also match the index form), the column of the previous
  // lookup. 0 when there is none.
  V GetValue(int row, const char* column = nullptr) { return Decode(ValueByName(row, column)); }
  // The value by value index (column - 1); asserts when either is outside.
  V GetValue(int row, int valueIndex) { return Decode(ValueByIndex(row, valueIndex)); }

  // Key text of the first row whose value in the column equals value; the
  // iteration goes on with NextWhere. row, when given, gets the row index
  // (the row count when there is no such row).
  const char* FirstWhere(const char* column, V value, int* row = nullptr) {
    unsigned char v[4];
    ValueTraits<V>::Encode(value, v);
    return FirstWhereValue(column, v, row);
  }
  // The same for values that differ; goes on with NextWhereNot.
  const char* GetTextWhereNot(const char* column, V value, int* row = nullptr) {
    unsigned char v[4];
    ValueTraits<V>::Encode(value, v);
    return TextWhereNotValue(column, v, row);
  }

  // The value in the column of the first row whose key text equals text
  // ignoring case; when no row does, text is emptied and 0 returned.
  V GetColumnDataWhereText(char* text, const char* column) {
    return Decode(ColumnDataWhereText(text, column));
  }

  // Fill list with the key texts of the rows whose value in column equals
  // (differs from) value, each record once; returns the number of rows added.
  int GetTextWhereIntoList(const char* column, V value, ListControl* list,
                           const char* idColumn = nullptr, NameSource* first = nullptr,
                           NameSource* second = nullptr) {
    unsigned char v[4];
    ValueTraits<V>::Encode(value, v);
    return WhereIntoList(column, v, list, idColumn, first, second, 1);
  }
  int GetTextWhereNotIntoList(const char* column, V value, ListControl* list,
                              const char* idColumn = nullptr, NameSource* first = nullptr,
                              NameSource* second = nullptr) {
    unsigned char v[4];
    ValueTraits<V>::Encode(value, v);
    return WhereIntoList(column, v, list, idColumn, first, second, 0);
  }

 private:
  static V Decode(const unsigned char* p) { return p ? ValueTraits<V>::Decode(p) : V(0); }
};

using DataFile = BasicDataFile<std::uint16_t>;
using RealDataFile = BasicDataFile<float>;
