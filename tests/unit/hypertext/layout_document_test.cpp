// The document: setting a text, highlight slots, and StripCodes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hypertext/hyper_document.h"
#include "hypertext/hyper_word.h"

namespace {

TEST(HyperDocumentTest, NewDocumentNeedsLayoutAndHasNothing) {
  HyperDocument doc;
  EXPECT_EQ(doc.needsLayout, 1);
  EXPECT_EQ(doc.hyperWordCount, 0);
  EXPECT_EQ(doc.highlightCount, 0);
  EXPECT_STREQ(doc.Text(), "");
}

struct SetTextCase {
  std::string in;
  std::string out;
};

class SetTextTest : public ::testing::TestWithParam<SetTextCase> {};

TEST_P(SetTextTest, CopiesBlanksCarriageReturnsAndUpperCasesTheTitle) {
  HyperDocument doc;
  doc.needsLayout = 0;
  ASSERT_EQ(doc.SetText(GetParam().in.c_str()), 1);
  EXPECT_EQ(std::string(doc.Text()), GetParam().out);
  EXPECT_EQ(doc.textLength, GetParam().out.size());
  EXPECT_EQ(doc.needsLayout, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SetTextTest,
    ::testing::Values(SetTextCase{"ginseng \nroot \n", "GINSENG \nroot \n"},
                      SetTextCase{"aloe vera\r\nleaf\r\n", "ALOE VERA \nleaf \n"},
                      SetTextCase{"St. john's wort \xe9t\xe9\tx", "ST. JOHN'S WORT \xe9T\xe9\tx"},
                      SetTextCase{"\nlower", "\nlower"}, SetTextCase{"", ""},
                      SetTextCase{" ", " "}));

TEST(HyperDocumentTest, TextOf64000CharactersOrMoreIsRefused) {
  HyperDocument doc;
  ASSERT_EQ(doc.SetText("kept \n"), 1);
  doc.needsLayout = 0;
  std::string big(64000, 'a');
  EXPECT_EQ(doc.SetText(big.c_str()), 0);
  EXPECT_STREQ(doc.Text(), "KEPT \n");
  EXPECT_EQ(doc.needsLayout, 0);
  big.resize(63999);
  EXPECT_EQ(doc.SetText(big.c_str()), 1);
  EXPECT_EQ(std::strlen(doc.Text()), 63999u);
  EXPECT_EQ(doc.SetText(nullptr), 0);
}

TEST(HyperDocumentTest, HighlightSlotsAreBounded) {
  HyperDocument doc;
  std::string term(200, 'x');
  const char* terms[130];
  for (const char*& t : terms) t = term.c_str();
  terms[1] = "";
  terms[2] = nullptr;
  doc.SetHighlights(130, terms);
  EXPECT_EQ(doc.highlightCount, 118);  // 120 taken, two of them empty
  EXPECT_EQ(std::strlen(doc.highlights[0]), 119u);
  doc.SetHighlights(-3, terms);
  EXPECT_EQ(doc.highlightCount, 0);
}

struct StripCase {
  const char* in;
  const char* out;
};

class StripCodesTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripCodesTest, RemovesCodesThenBlanksUnderscores) {
  std::string text = GetParam().in;
  StripCodes(text.data());
  EXPECT_STREQ(text.c_str(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Words, StripCodesTest,
    ::testing::Values(StripCase{"Panax_ginseng", "Panax ginseng"},
                      StripCase{"\\Hginseng root", "ginseng root"},
                      StripCase{"\\~\\Iliver\\~ tonic", "liver tonic"},
                      StripCase{"a\\\\b", "ab"},  // the second backslash is the code
                      StripCase{"end\\", "end"}, StripCase{"", ""}, StripCase{"\\_x_y", "x y"}));

}  // namespace
