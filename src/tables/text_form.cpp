#include "tables/text_form.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {
int IsControl(unsigned char c) { return c < 0x20; }
}  // namespace

int ReadHeaderLine(TextSource& source, char* line, std::size_t* length, int* columns) {
  std::size_t taken = 0;
  int commas = 0;
  int quoted = 0;
  while (taken < static_cast<std::size_t>(kHeaderBufferSize) - 1) {
    int c = source.Next();
    if (c < 0) break;
    line[taken++] = static_cast<char>(c);
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      ++commas;
    } else if (c == '\n') {
      std::size_t end = taken - 1;
      if (end > 0 && IsControl(static_cast<unsigned char>(line[end - 1]))) --end;
      line[end] = 0;
      *length = end;
      *columns = commas + 1;
      return 1;
    }
  }
  line[taken] = 0;
  *length = taken;
  *columns = commas + 1;
  return 0;
}

void SplitColumnNames(const char* line, std::size_t length, int columns,
                      std::vector<std::string>* names) {
  names->clear();
  std::size_t pos = 0;
  for (int col = 0; col < columns; ++col) {
    std::string name;
    if (pos < length) {
      int quoted = 0;
      int ended = 0;
      if (line[pos] == '"') {
        quoted = 1;
        ++pos;
      }
      for (; pos < length; ++pos) {
        unsigned char c = static_cast<unsigned char>(line[pos]);
        if (c <= '\n' || (c == ',' && !quoted)) break;
        if (c == '"') {
          if (quoted) ended = 1;
          quoted = !quoted;
          continue;
        }
        if (!ended) name += static_cast<char>(c);
      }
      ++pos;  // the next name starts after the byte that ended this one
    }
    names->push_back(name);
  }
}

FieldEnd ReadKeyField(TextSource& source, char* field, std::size_t* stored) {
  std::size_t taken = 0;
  std::size_t n = 0;
  int quoted = 0;
  FieldEnd end = FieldEnd::Full;
  while (taken < static_cast<std::size_t>(kFieldBufferSize) - 1) {
    int c = source.Next();
    if (c < 0) {
      end = FieldEnd::EndOfFile;
      break;
    }
    ++taken;
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    field[n++] = static_cast<char>(c);
    if (c == '\n' || (c == ',' && !quoted)) {
      end = FieldEnd::Terminator;
      break;
    }
  }
  field[n] = 0;
  *stored = n;
  return end;
}

std::size_t EndKeyText(char* field, std::size_t stored) {
  if (stored == 0) return 0;
  std::size_t end = stored - 1;
  if (end > 0 && IsControl(static_cast<unsigned char>(field[end - 1]))) --end;
  field[end] = 0;
  return end;
}

FieldEnd ReadValueField(TextSource& source, char* field, std::size_t* stored) {
  std::size_t n = 0;
  FieldEnd end = FieldEnd::Full;
  while (n < static_cast<std::size_t>(kFieldBufferSize) - 1) {
    int c = source.Next();
    if (c < 0) {
      end = FieldEnd::EndOfFile;
      break;
    }
    field[n++] = static_cast<char>(c);
    if (c > 0x40 && c < 0x80) {
      end = FieldEnd::Rejected;
      break;
    }
    if (c == ',' || c == '\n') {
      end = FieldEnd::Terminator;
      break;
    }
  }
  field[n] = 0;
  *stored = n;
  return end;
}

int EndValueField(char* field, std::size_t stored) {
  if (stored == 0) return 0;
  std::size_t term = stored - 1;
  int endsLine = field[term] == '\n';
  std::size_t cut = term;
  if (term >= 2) {
    unsigned char before = static_cast<unsigned char>(field[term - 1]);
    if (before != 0 && IsControl(before)) {
      endsLine = 1;
      cut = term - 1;
    }
  }
  field[cut] = 0;
  return endsLine;
}

void ConvertField(TableKind kind, const char* field, unsigned char* out) {
  if (kind == TableKind::Whole) {
    // strtoll rather than atoi: the same digits, but no undefined result when
    // the number does not fit (it saturates, and the low 16 bits are kept).
    long long v = std::strtoll(field, nullptr, 10);
    EncodeWhole(static_cast<std::uint16_t>(static_cast<unsigned long long>(v) & 0xFFFF), out);
    return;
  }
  double d = std::strtod(field, nullptr);
  float f;
  if (d > FLT_MAX) f = HUGE_VALF;
  else if (d < -FLT_MAX) f = -HUGE_VALF;
  else f = static_cast<float>(d);
  EncodeReal(f, out);
}
