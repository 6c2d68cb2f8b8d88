// The parse of a search expression into the term and operator tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/full_text_search.h"

namespace {

// The parsed tables as one line: each term in brackets, every term after
// the first preceded by its operator.
std::string Parsed(std::string expression, int* count = nullptr) {
  expression.push_back(0);
  int n = ParseSearchExpression(expression.data());
  if (count) *count = n;
  const SearchTables& t = TheSearchTables();
  std::string out;
  for (int i = 0; i < t.termCount; ++i) {
    if (i) out += t.operators[i] == kSearchOr ? " | " : " & ";
    out += "[" + std::string(t.terms[i]) + "]";
  }
  return out;
}

struct ParseCase {
  const char* expression;
  const char* parsed;
};

class SearchParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SearchParseTest, SplitsTermsAndOperators) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(Parsed(c.expression), c.parsed) << "expression: " << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchParseTest,
    ::testing::Values(
        ParseCase{"headache inflamation", "[headache] & [inflamation]"},
        ParseCase{"headache | inflamation", "[headache] | [inflamation]"},
        ParseCase{"headache & fever", "[headache] & [fever]"},
        ParseCase{"Headache FEVER", "[headache] & [fever]"},
        ParseCase{"  a   b  ", "[a] & [b]"},
        // Operators count only where they stand apart.
        ParseCase{"ache|pain", "[ache|pain]"},
        ParseCase{"ache&pain", "[ache&pain]"},
        ParseCase{"|ache", "[|ache]"},
        ParseCase{"a |b", "[a] | [b]"},
        ParseCase{"a || b", "[a] | [|] & [b]"},
        ParseCase{"a | b c", "[a] | [b] & [c]"},
        ParseCase{"c a | b", "[c] & [a] | [b]"},
        // Quoted terms keep their blanks; an unclosed one runs to the end.
        ParseCase{"\"sore throat\"", "[sore throat]"},
        ParseCase{"\"sore throat\" | fever", "[sore throat] | [fever]"},
        ParseCase{"\"sore throat\"fever", "[sore throat] & [fever]"},
        ParseCase{"\"sore throat", "[sore throat]"},
        ParseCase{"a\"b", "[a\"b]"},
        ParseCase{"\"\"", "[]"},
        ParseCase{"\" a | b \"", "[ a | b ]"},
        // A blank-only expression is one empty term; a dangling operator
        // followed by a blank gives one too.
        ParseCase{"   ", "[]"},
        ParseCase{"a |", "[a]"},
        ParseCase{"a | ", "[a] | []"},
        ParseCase{"a & ", "[a] & []"},
        // Control characters and bytes above 0x7F outside a term separate
        // terms like blanks, and end an unquoted term.
        ParseCase{"a\tb", "[a] & [b]"},
        ParseCase{"a\t", "[a]"},
        ParseCase{"\ta\r\n", "[a]"},
        ParseCase{"a\t|\tb", "[a] | [b]"},
        ParseCase{"caf\xE9 au", "[caf] & [au]"},
        ParseCase{"\"sore\tthroat\"", "[sore] & [throat\"]"},
        ParseCase{"\x01\x02\x7F", "[\x7F]"}));

TEST(SearchParseLimitsTest, EmptyOrMissingExpressionHasNoTerms) {
  int count = -1;
  EXPECT_EQ(Parsed("", &count), "");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ParseSearchExpression(nullptr), 0);
  EXPECT_EQ(TheSearchTables().termCount, 0);
}

TEST(SearchParseLimitsTest, LowerCasesTheExpressionInPlace) {
  char expression[] = "Aloe VERA | \"Sore Throat\" \xC9";
  ParseSearchExpression(expression);
  EXPECT_STREQ(expression, "aloe vera | \"sore throat\" \xC9");
}

// The tables hold 50 terms of 49 characters: what does not fit is dropped
// or cut, and the parse goes on in step with the expression.
TEST(SearchParseLimitsTest, KeepsFiftyTermsOfFortyNineCharacters) {
  std::string many;
  for (int i = 0; i < 60; ++i) many += "t" + std::to_string(i) + (i % 2 ? " | " : " ");
  int count = 0;
  Parsed(many, &count);
  EXPECT_EQ(count, kMaxSearchTerms);
  const SearchTables& t = TheSearchTables();
  EXPECT_STREQ(t.terms[49], "t49");
  EXPECT_EQ(t.operators[48], kSearchOr);
  EXPECT_EQ(t.operators[49], kSearchAnd);

  const std::string longWord(70, 'x');
  EXPECT_EQ(Parsed(longWord + " | y"), "[" + std::string(49, 'x') + "] | [y]");
  EXPECT_EQ(Parsed("\"" + std::string(30, 'a') + " " + std::string(30, 'b') + "\" c"),
            "[" + std::string(30, 'a') + " " + std::string(18, 'b') + "] & [c]");
}

// Whatever the bytes, the parse ends, stays within its tables and leaves
// every term terminated.
TEST(SearchParseLimitsTest, EveryByteValueParses) {
  std::string all;
  for (int c = 255; c >= 1; --c) all.push_back(static_cast<char>(c));
  for (int rep = 0; rep < 3; ++rep) all += all;
  int count = 0;
  Parsed(all, &count);
  EXPECT_GE(count, 1);
  EXPECT_LE(count, kMaxSearchTerms);
  for (int i = 0; i < count; ++i) EXPECT_LT(std::string(TheSearchTables().terms[i]).size(), 50u);
}

}  // namespace
