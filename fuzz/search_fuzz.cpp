// Fuzzes the full-text search. The input's first line is the expression,
// the rest a hypertext file's plain text. The parse must stay within its
// tables, and the search (term skipping, record jumps, the one-character
// skip on each term's anchor) must list exactly what the plain algorithm lists; FindWordCI must
// agree with a position-by-position comparison on every record and term.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/process_state.h"
#include "base/reporter.h"
#include "hypertext/hyper_document.h"
#include "hypertext/hyperfile.h"
#include "hypertext/scramble.h"
#include "search/find_word.h"
#include "search/full_text_search.h"
#include "tables/list_control.h"

namespace {

long PlainFind(const std::string& text, const char* word) {
  const std::size_t m = std::strlen(word);
  if (!m || text.size() < m) return -1;
  for (std::size_t p = 0; p + m <= text.size(); ++p) {
    std::size_t i = 0;
    while (i < m && FoldCase(static_cast<unsigned char>(text[p + i])) == FoldCase(static_cast<unsigned char>(word[i])))
      ++i;
    if (i == m) return static_cast<long>(p);
  }
  return -1;
}

std::vector<std::string> PlainSearch(const HyperFile& reader) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static HyperFile reader;
  static HyperDocument document;
  static CapturingReporter reporter;
  SetReporter(&reporter);
  reporter.messages.clear();
  Process().silent = 1;

  const char* bytes = reinterpret_cast<const char*>(data);
  const void* lf = std::memchr(bytes, '\n', size);
  const std::size_t split = lf ? static_cast<const char*>(lf) - bytes : size;
  // The expression is a C string: it ends at a NUL.
  std::string expression(bytes, strnlen(bytes, split));
  std::string stored(bytes + (lf ? split + 1 : split), bytes + size);
  if (!stored.empty()) Scramble(stored.data(), stored.size());
  reader.LoadScrambled(stored.data(), stored.size());

  // The parse: within the tables, every term terminated and lower-case.
  std::vector<char> text(expression.begin(), expression.end());
  text.push_back(0);
  const int count = ParseSearchExpression(text.data());
  const SearchTables& t = TheSearchTables();
  if (count != t.termCount || count < 0 || count > kMaxSearchTerms) __builtin_trap();
  if (!expression.empty() && count == 0) __builtin_trap();
  if (std::strlen(text.data()) != expression.size()) __builtin_trap();
  for (int i = 0; i < count; ++i) {
    if (!std::memchr(t.terms[i], 0, kSearchTermSize)) __builtin_trap();
    for (const char* c = t.terms[i]; *c; ++c)
      if (*c >= 'A' && *c <= 'Z') __builtin_trap();
  }
  const char* terms[kMaxSearchTerms];
  for (int i = 0; i < count; ++i) terms[i] = t.terms[i];
  document.SetHighlights(count, terms);

  // The search against the plain algorithm.
  MemoryListControl list(1);
  const int added = SearchRecords(list, reader);
  if (added != list.Count()) __builtin_trap();
  const std::vector<std::string> plain = PlainSearch(reader);
  if (plain.size() != list.Items().size()) __builtin_trap();
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != list.Items()[i].text) __builtin_trap();

  // FindWordCI on each record text (cut at '>', terminated) and each term.
  for (int r = 0; r < reader.RecordCount() && r < 64; ++r) {
    const char* start = reader.RecordStart(r);
    const std::string record(start, std::strcspn(start, ">"));
    for (int i = 0; i < count; ++i) {
      const char* found = FindWordCI(record.c_str(), t.terms[i]);
      long at = found ? static_cast<long>(found - record.c_str()) : -1;
      if (at != PlainFind(record, t.terms[i])) __builtin_trap();
    }
  }
  return 0;
}
