// The binary form of a table: magic, row and column counts, the column names,
// then records of rows that share one key text. The file is kept whole and
// the rows point into it.
#include <cstdio>
#include <cstring>

#include "tables/datafile_core.h"
#include "tables/table_assert.h"
#include "tables/table_open.h"

namespace {
std::uint32_t DecodeMagic(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

int IsNameStart(unsigned char b) {
  return (b >= 'A' && b <= 'z') || (b >= '0' && b <= '9') || b == ' ' || b == 0;
}
}  // namespace

int DataFileCore::ReadBinary(const char* path) {
  std::vector<unsigned char>().swap(block_);
  std::string where = path ? path : "";
  // The table's own path falls back as the table's (the rewritten path
  // becomes the table's); any other path is rewritten on its own.
  const int ownPath = where == path_;
  std::FILE* file = ownPath ? OpenOwnPath() : OpenTableFile(where, openMode_, hostPath_);
  if (ownPath) where = path_;  // the path opened, after any fall-back
  if (!file) {
    binary_ = 0;
    return 0;
  }
  unsigned char magic[4];
  if (std::fread(magic, 1, sizeof magic, file) != sizeof magic || DecodeMagic(magic) != kBinaryMagic) {
    std::fclose(file);
    return 0;
  }
  ClearContent();
  opened_ = 1;
  ReadRest(file, block_);
  std::fclose(file);
  ParseBinary(where);
  CreateListInfos();
  binary_ = 1;
  return 1;
}

// A damaged file loads what is sound: whatever would run past the data
// raises "Past End of File" once and ends the table there (a header cut
// short leaves it empty), and a record that claims more rows than the table
// has is cut at the table's row count.
void DataFileCore::ParseBinary(const std::string& path) {
  const unsigned char* data = block_.data();
  const std::size_t size = block_.size();
  if (size < 4) {
    TABLE_ASSERTION("ReadBinary(): Past End of File ", path.c_str());
    return;
  }
  const int rows = DecodeWhole(data);
  const int columns = DecodeWhole(data + 2);
  std::size_t pos = 4;
  columnCount_ = columns;
  names_.assign(static_cast<std::size_t>(columns) + 1, "");
  for (int c = 0; c < columns; ++c) {
    const void* nul = pos < size ? std::memchr(data + pos, 0, size - pos) : nullptr;
    if (!nul) {
      // Without all its names the header is unreadable: an empty table.
      TABLE_ASSERTION("ReadBinary(): Past End of File ", path.c_str());
      columnCount_ = 0;
      names_.assign(1, "");
      return;
    }
    if (!IsNameStart(data[pos]))
      TABLE_ASSERTION("ReadBinary(): Byte out of range in ", path.c_str());
    names_[static_cast<std::size_t>(c)] = reinterpret_cast<const char*>(data + pos);
    pos = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - data) + 1;
  }
  if (columns == 0) return;  // no columns: an empty table

  const std::size_t valueBytes =
      static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(valueSize_);
  texts_.assign(static_cast<std::size_t>(rows), nullptr);
  values_.assign(static_cast<std::size_t>(rows), nullptr);
  int covered = 0;
  while (covered < rows) {
    if (size - pos < 4) {
      TABLE_ASSERTION("ReadBinary(): Past End of File ", path.c_str());
      break;
    }
    const int inRecord = DecodeWhole(data + pos + 2);  // the record length before it is not needed
    pos += 4;
    if (inRecord >= kMaxRecordRows + 1)
      TABLE_ASSERTION("ReadBinary(): Over 300 rows in a record in file ", path.c_str());
    const void* nul = std::memchr(data + pos, 0, size - pos);
    if (!nul) {
      TABLE_ASSERTION("ReadBinary(): Past End of File ", path.c_str());
      break;
    }
    const char* key = reinterpret_cast<const char*>(data + pos);
    pos = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - data) + 1;
    const int take = inRecord < rows - covered ? inRecord : rows - covered;
    int past = 0;
    for (int k = 0; k < take; ++k) {
      if (size - pos < valueBytes) {
        past = 1;
        break;
      }
      texts_[static_cast<std::size_t>(covered)] = key;
      values_[static_cast<std::size_t>(covered)] = data + pos;
      pos += valueBytes;
      ++covered;
    }
    if (past) {
      TABLE_ASSERTION("ReadBinary(): Past End of File ", path.c_str());
      break;
    }
  }
  rowCount_ = covered;
}
