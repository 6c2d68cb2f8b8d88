// What the full-text search tests share: a stored hypertext file written
// into a temporary folder, searched with a reader of the test's own, and
// the plain algorithm that the search's answers must equal.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "hypertext/hyper_document.h"
#include "hypertext/hyperfile.h"
#include "hypertext/hyperfile_test_files.h"
#include "search/find_word.h"
#include "search/full_text_search.h"
#include "tables/list_control.h"

namespace search_test {

// Readers and documents are large; each test gets its own on the heap.
class SearchFixture : public hypertext_test::GlobalsGuard {
 protected:
  // Writes plain as the stored file at name in the test's folder.
  std::string Write(const std::string& plain, const std::string& name = "h.fwd") {
    std::string path = folder_.Host(name);
    EXPECT_TRUE(hypertext_test::WriteHyperFile(path, plain));
    return path;
  }
  // Searches the file at path (read afresh) into a new list; the titles.
  std::vector<std::string> SearchAt(const std::string& path, std::string expression, int* count = nullptr) {
    reader_->Close();
    MemoryListControl list(1);
    expression.push_back(0);
    int n = SearchFileAtPath(list, *reader_, path.c_str(), expression.data(), document_.get());
    if (count) *count = n;
    return Titles(list);
  }
  std::vector<std::string> Search(const std::string& plain, const std::string& expression, int* count = nullptr) {
    return SearchAt(Write(plain), expression, count);
  }
  static std::vector<std::string> Titles(const MemoryListControl& list) {
    std::vector<std::string> titles;
    for (const MemoryListControl::Item& item : list.Items()) titles.push_back(item.text);
    return titles;
  }
  std::vector<std::string> Highlights() const {
    std::vector<std::string> out;
    for (int i = 0; i < document_->highlightCount; ++i) out.push_back(document_->highlights[i]);
    return out;
  }

  test_support::TempFolder folder_;
  std::unique_ptr<HyperFile> reader_ = std::make_unique<HyperFile>();
  std::unique_ptr<HyperDocument> document_ = std::make_unique<HyperDocument>();
  CapturingReporter messages_;
  ScopedReporter scope_{&messages_};
};

// The plain algorithm over the reader's records with the parsed tables:
// each record's text cut at the next '>', every term looked for with a
// position-by-position comparison, the flags combined left to right
// without skipping, the title line taken byte by byte.
inline int PlainContains(const std::string& text, const char* term) {
  const std::size_t m = std::strlen(term);
  if (!m || text.size() < m) return 0;
  for (std::size_t p = 0; p + m <= text.size(); ++p) {
    std::size_t i = 0;
    while (i < m && FoldCase(static_cast<unsigned char>(text[p + i])) == FoldCase(static_cast<unsigned char>(term[i])))
      ++i;
    if (i == m) return 1;
  }
  return 0;
}

inline std::vector<std::string> PlainSearch(const HyperFile& reader) {
  const SearchTables& t = TheSearchTables();
  std::vector<std::string> titles;
  for (int r = 0; r < reader.RecordCount(); ++r) {
    const char* start = reader.RecordStart(r);
    const std::string text(start, std::strcspn(start, ">"));
    int result = 0;
    for (int i = 0; i < t.termCount; ++i) {
      int flag = PlainContains(text, t.terms[i]);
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

}  // namespace search_test
