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
#include "search/plain_search.h"
#include "tables/list_control.h"

namespace search_test {

using plain_search::PlainSearch;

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

}  // namespace search_test
