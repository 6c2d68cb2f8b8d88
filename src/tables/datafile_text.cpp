// The text form of a table: a header line of column names, then one row per
// line, the key text first.
#include <cstdio>
#include <cstring>

#include "base/reporter.h"
#include "tables/datafile_core.h"
#include "tables/text_form.h"

int DataFileCore::ReadText(TextSource& source) {
  char line[kHeaderBufferSize];
  std::size_t length = 0;
  int columns = 0;
  int ended = ReadHeaderLine(source, line, &length, &columns);
  columnCount_ = columns;
  names_.assign(static_cast<std::size_t>(columns) + 1, "");
  if (!ended) {
    // The column count stays; there are no names and no rows.
    ReportError(path_.c_str(), "Line Buffer Overflow");
    CreateListInfos();
    return 0;
  }
  std::vector<std::string> names;
  SplitColumnNames(line, length, columns, &names);
  for (std::size_t i = 0; i < names.size(); ++i)
    names_[i] = arena_.Keep(names[i].c_str(), names[i].size());

  texts_.assign(kTextRowSlots, nullptr);
  values_.assign(kTextRowSlots, nullptr);
  while (ReadRow(source, path_.c_str())) {
  }
  CreateListInfos();
  return 1;
}

int DataFileCore::ReadRow(TextSource& source, const char* path) {
  if (rowLimitReached_) return 0;
  // Only a text load that has read its header has row arrays to fill.
  if (columnCount_ < 1 || texts_.size() < static_cast<std::size_t>(kTextRowSlots) ||
      values_.size() < static_cast<std::size_t>(kTextRowSlots))
    return 0;
  const char* shown = path ? path : path_.c_str();

  char field[kFieldBufferSize];
  std::size_t stored = 0;
  FieldEnd end = ReadKeyField(source, field, &stored);
  if (end == FieldEnd::EndOfFile) return 0;
  if (end == FieldEnd::Full) {
    ReportError(field, "Exceeded Buffer Size");
    return 0;
  }
  EndKeyText(field, stored);
  const char* key = arena_.Keep(field, std::strlen(field));

  const int valueCount = columnCount_ - 1;
  unsigned char* values =
      arena_.Allocate(static_cast<std::size_t>(valueCount) * static_cast<std::size_t>(valueSize_));
  for (int i = 0; i < valueCount; ++i) {
    end = ReadValueField(source, field, &stored);
    if (end == FieldEnd::Rejected) {
      ReportRowError("ReadRow: Text in numeric field", shown, key, field);
      return 0;
    }
    if (end == FieldEnd::EndOfFile) {
      ReportRowError("ReadRow: Unexpected EOF", shown, key, nullptr);
      return 0;
    }
    if (end == FieldEnd::Full) {
      ReportRowError("ReadRow: Read Exceeded Buffer Size", shown, key, nullptr);
      return 0;
    }
    int endsLine = EndValueField(field, stored);
    ConvertField(kind_, field, values + static_cast<std::size_t>(i) * valueSize_);
    if (endsLine) break;  // the remaining values stay 0
  }

  texts_[static_cast<std::size_t>(rowCount_)] = key;
  values_[static_cast<std::size_t>(rowCount_)] = values;
  if (++rowCount_ > kTextRowLimit) {
    rowCount_ = kTextRowLimit;
    if (!rowLimitReached_) ReportError("Too many entries in datafile", "Error");
    rowLimitReached_ = 1;
  }
  return 1;
}

void DataFileCore::ReportRowError(const char* caption, const char* path, const char* key,
                                  const char* field) {
  char text[kFieldBufferSize * 2 + kMaxHostPath + 100];
  if (field)
    std::snprintf(text, sizeof text, "File: %s\nLine #: %i\nLine Text: \"%s\"\nBuffer: %s",
                  path, rowCount_, key, field);
  else
    std::snprintf(text, sizeof text, "File: %s\nLine #: %i\nLine Text: \"%s\"", path, rowCount_,
                  key);
  ReportError(text, caption);
}
