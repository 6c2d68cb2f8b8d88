// The pieces of the comma-separated text form of a table: the header line,
// its column names and the fields of a data row. They hold no state; the
// table's reader (datafile_text.cpp) puts them together.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tables/value_codec.h"

inline constexpr int kHeaderBufferSize = 6144;  // a header line takes at most 6,143 bytes
inline constexpr int kFieldBufferSize = 2000;   // a field as read takes at most 1,999 bytes

// The memory image of a text file, consumed byte by byte.
struct TextSource {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;

  int Next() { return pos < size ? data[pos++] : -1; }
};

// Reads the header line into line (kHeaderBufferSize bytes) and counts its
// columns (commas outside quotes, plus one). Returns 1 with the line ended
// (at a control byte just before the LF, else at the LF) and its length;
// 0 when the end of the file or the buffer's capacity came first.
int ReadHeaderLine(TextSource& source, char* line, std::size_t* length, int* columns);

// The names of columns columns from an ended header line. A name may be
// quoted; quotes are never part of it and a closing quote ends it. Columns
// with no name left on the line get an empty name.
void SplitColumnNames(const char* line, std::size_t length, int columns,
                      std::vector<std::string>* names);

enum class FieldEnd {
  Terminator,  // a comma or LF was stored as the field's last byte
  EndOfFile,
  Full,        // the buffer's capacity was taken without a terminator
  Rejected,    // a numeric field held a byte above 0x40 (stored last)
};

// The key field: a double quote toggles the quoted state and is not stored;
// it ends after a comma outside quotes or a LF. field holds kFieldBufferSize
// bytes and is always terminated; stored gets the number of bytes stored.
FieldEnd ReadKeyField(TextSource& source, char* field, std::size_t* stored);

// Ends a key field that stopped at its terminator: at a control byte just
// before the terminator, else at the terminator. Returns the text's length.
std::size_t EndKeyText(char* field, std::size_t stored);

// A numeric field: ends after a comma or LF; a byte from 0x41 to 0x7F
// rejects it at once (bytes 0x80 and up are let through).
FieldEnd ReadValueField(TextSource& source, char* field, std::size_t* stored);

// Ends a numeric field that stopped at its terminator and says whether it
// ended the line: its terminator is a LF, or a control byte other than NUL
// that is not the field's first byte stands just before the terminator (a
// CR, where the field is cut; else it is cut at the terminator).
int EndValueField(char* field, std::size_t stored);

// Converts an ended numeric field into a value of the kind (little-endian
// bytes): whole numbers by the C integer conversion keeping the low 16 bits,
// real numbers by the C decimal conversion to a 32-bit float.
void ConvertField(TableKind kind, const char* field, unsigned char* out);
