// The full-text search written the plain way, the answer the search must
// give: each record's text cut at the next '>', every term looked for with a
// position-by-position comparison, the flags combined left to right without
// skipping, the title line taken byte by byte. Shared by the unit tests and
// the fuzz target.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "hypertext/hyperfile.h"
#include "search/find_word.h"
#include "search/full_text_search.h"

namespace plain_search {

// Where the term first stands in text, ignoring case; -1 when nowhere.
inline long PlainFind(const std::string& text, const char* term) {
  const std::size_t m = std::strlen(term);
  if (!m || text.size() < m) return -1;
  for (std::size_t p = 0; p + m <= text.size(); ++p) {
    std::size_t i = 0;
    while (i < m && FoldCase(static_cast<unsigned char>(text[p + i])) == FoldCase(static_cast<unsigned char>(term[i])))
      ++i;
    if (i == m) return static_cast<long>(p);
  }
  return -1;
}

// The titles of the reader's records that the parsed tables select.
inline std::vector<std::string> PlainSearch(const HyperFile& reader) {
  const SearchTables& t = TheSearchTables();
  std::vector<std::string> titles;
  for (int r = 0; r < reader.RecordCount(); ++r) {
    const char* start = reader.RecordStart(r);
    const std::string text(start, std::strcspn(start, ">"));
    int result = 0;
    for (int i = 0; i < t.termCount; ++i) {
      int flag = PlainFind(text, t.terms[i]) >= 0;
      if (i == 0) result = flag;
      else if (t.operators[i] == kSearchAnd) result = result && flag;
      else result = result || flag;
    }
    if (!result) continue;
    std::string title;
    for (unsigned char c : text) {
      if (c < 0x20 || c > 0x7F) break;
      title.push_back(static_cast<char>(c));
    }
    if (!title.empty() && title.back() == ' ') title.pop_back();
    if (title.size() > 199) title.resize(199);
    titles.push_back(title);
  }
  return titles;
}

}  // namespace plain_search
