// fwdata dump FILE [--whole|--real]: a table file as the engine reads it,
// printed in the text form.
// fwdata binary IN OUT [--whole|--real]: the binary form of a table.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/path_util.h"
#include "command.h"
#include "tables/catalogue.h"
#include "tables/datafile.h"

namespace {

struct TableArgs {
  const char* in = nullptr;
  const char* out = nullptr;
  TableKind kind = TableKind::Whole;
};


// Files and an optional kind flag; without the flag the catalogue decides by
// file name, and other files are whole-number tables.
int ParseArgs(int argc, char** argv, int files, TableArgs* args) {
  int flag = 0;
  int seen = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--whole") == 0) {
      args->kind = TableKind::Whole;
      flag = 1;
    } else if (std::strcmp(argv[i], "--real") == 0) {
      args->kind = TableKind::Real;
      flag = 1;
    } else if (seen == 0) {
      args->in = argv[i];
      ++seen;
    } else if (seen == 1 && files == 2) {
      args->out = argv[i];
      ++seen;
    } else {
      return 0;
    }
  }
  if (seen != files) return 0;
  if (!flag) {
    const CatalogueEntry* entry = FindCatalogueEntry(BaseName(args->in));
    args->kind = entry ? entry->kind : TableKind::Whole;
  }
  return 1;
}

// A text as the text form holds it: quoted when it has a comma.
void PutText(const char* text) {
  if (!text) text = "";
  if (std::strchr(text, ',')) std::printf("\"%s\"", text);
  else std::fputs(text, stdout);
}

void PutValue(std::uint16_t v) { std::printf("%u", static_cast<unsigned>(v)); }

// The shortest decimal that reads back as the same float, never in exponent
// form (the text reader does not take letters).
void PutValue(float v) {
  if (std::isnan(v)) {
    std::fputs("nan", stdout);
    return;
  }
  if (std::isinf(v)) {
    // Too large for a float: the reader makes it infinite again.
    std::printf("%s1%s", v < 0 ? "-" : "", std::string(39, '0').c_str());
    return;
  }
  char buf[128];
  auto result = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed);
  *result.ptr = 0;
  std::fputs(buf, stdout);
}

template <class Table>
int Open(Table& table, const char* path) {
  if (!table.SetHostPath(path)) return 0;
  table.SetWritesBinaryCopy(0);  // the tool only reads
  table.Load();
  return table.WasOpened();
}

template <class Table>
int Dump(const char* path) {
  Table table(BaseName(path), kOpenOptional);
  if (!Open(table, path)) {
    std::fprintf(stderr, "%s: cannot open\n", path);
    return 1;
  }
  const int columns = table.ColumnCount();
  if (columns == 0) return 0;
  PutText(table.KeyColumnName());
  for (int c = 0; c < columns - 1; ++c) {
    std::fputc(',', stdout);
    PutText(table.ColumnName(c));
  }
  std::fputc('\n', stdout);
  for (int r = 0; r < table.RowCount(); ++r) {
    PutText(table.GetText(r));
    for (int c = 0; c < columns - 1; ++c) {
      std::fputc(',', stdout);
      PutValue(table.GetValue(r, c));
    }
    std::fputc('\n', stdout);
  }
  return 0;
}

template <class Table>
int Binary(const char* in, const char* out) {
  Table table(BaseName(in), kOpenOptional);
  if (!Open(table, in)) {
    std::fprintf(stderr, "%s: cannot open\n", in);
    return 1;
  }
  if (!table.WriteBinary(out)) {
    std::fprintf(stderr, "%s: cannot write\n", out);
    return 1;
  }
  return 0;
}

int RunDump(int argc, char** argv) {
  TableArgs args;
  if (!ParseArgs(argc, argv, 1, &args)) {
    std::fprintf(stderr, "usage: fwdata dump FILE [--whole|--real]\n");
    return 2;
  }
  return args.kind == TableKind::Real ? Dump<RealDataFile>(args.in) : Dump<DataFile>(args.in);
}

int RunBinary(int argc, char** argv) {
  TableArgs args;
  if (!ParseArgs(argc, argv, 2, &args)) {
    std::fprintf(stderr, "usage: fwdata binary IN OUT [--whole|--real]\n");
    return 2;
  }
  return args.kind == TableKind::Real ? Binary<RealDataFile>(args.in, args.out)
                                      : Binary<DataFile>(args.in, args.out);
}

FwdataRegistrar reg_dump("dump", "dump FILE [--whole|--real]", RunDump);
FwdataRegistrar reg_binary("binary", "binary IN OUT [--whole|--real]", RunBinary);

}  // namespace
