// The table of hypertext window documents: numbers that fit a 32-bit word.
#include "controls/hyperwin_documents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HyperDocuments, NewDocumentShowsOneBlankAndNeedsLayout) {
  int n = CreateHyperDocument();
  ASSERT_GT(n, 0);
  HyperDocument* d = HyperDocumentAt(n);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->Text(), " ");
  EXPECT_EQ(d->needsLayout, 1);
  EXPECT_EQ(d->hyperWordCount, 0);
  EXPECT_EQ(d->highlightCount, 0);
  DeleteHyperDocument(n);
  EXPECT_EQ(HyperDocumentAt(n), nullptr);
}

TEST(HyperDocuments, EachWindowGetsItsOwnDocumentUntilTheTableIsFull) {
  std::vector<int> numbers;
  for (int i = 0; i < kMaxHyperDocuments; ++i) {
    int n = CreateHyperDocument();
    ASSERT_GT(n, 0) << i;
    numbers.push_back(n);
  }
  EXPECT_EQ(CreateHyperDocument(), 0);
  EXPECT_NE(HyperDocumentAt(numbers[0]), HyperDocumentAt(numbers[1]));
  DeleteHyperDocument(numbers[5]);
  int again = CreateHyperDocument();
  EXPECT_EQ(again, numbers[5]);
  for (int n : numbers) DeleteHyperDocument(n);
}

TEST(HyperDocuments, NumbersOutsideTheTableNameNothing) {
  for (int n : {0, -1, kMaxHyperDocuments + 1, 0x7FFFFFFF}) {
    EXPECT_EQ(HyperDocumentAt(n), nullptr) << n;
    DeleteHyperDocument(n);  // ignored
  }
}

}  // namespace
