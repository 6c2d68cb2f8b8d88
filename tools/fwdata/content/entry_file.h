// Entry files: a header of "Field: value" lines, a line holding exactly
// "---", and a body in the program's markup.
#pragma once

#include <string>
#include <vector>

#include "content/content_model.h"
#include "content/problems.h"

struct HeaderField {
  std::string name;
  std::string value;
  int line = 0;
};

struct EntryFile {
  std::string file;
  std::vector<HeaderField> fields;
  int bodyLine = 0;
  std::vector<std::string> body;

  const HeaderField* Find(const char* name) const;
};

// Splits the lines of an entry file. known lists the field names the kind
// allows (nullptr-terminated). Reports unknown and repeated fields, header
// lines that are not fields and a missing "---". Trailing empty body lines
// are dropped. Returns 1 when a header and a body were found.
int ParseEntryFile(const std::string& file, const std::vector<std::string>& lines,
                   const char* const* known, EntryFile* out, Problems* problems);

// The four kinds of entry, from a parsed file. Each reports what its fields
// hold wrongly (values that cannot be used at all); rules across entries come
// later. Returns 1 when the entry has a name.
int ReadHerb(const EntryFile& entry, Herb* herb, Problems* problems);
int ReadComponent(const EntryFile& entry, Component* component, Problems* problems);
int ReadTerm(const EntryFile& entry, Term* term, Problems* problems);
int ReadProduct(const EntryFile& entry, Product* product, Problems* problems);

extern const char* const kHerbFields[];
extern const char* const kComponentFields[];
extern const char* const kTermFields[];
extern const char* const kProductFields[];

// A decimal number without exponent ("12", "0.5", ".5"); 1 when text is one.
int ParseDecimal(const std::string& text, double* value);
// "#RRGGBB"; 1 when text is one.
int IsColour(const std::string& text);
