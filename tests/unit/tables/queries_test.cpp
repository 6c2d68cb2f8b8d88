// Lookups and iterations over a loaded table, their assertions, and the
// answers of an empty table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "table_test_support.h"
#include "tables/datafile.h"

namespace {

using tabletest::TableTest;

const char kHerbs[] =
    "Name,HerbID,IndID,RegID\n"
    "Aloe,10,1,5\nAloe,10,2,5\nAloe,10,3,6\n"
    "Beet,20,2,5\nBeet,20,2,7\n"
    "Cress,30,4,5\n";

class QueriesTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    WriteData("herbid.fwd", kHerbs);
    WriteData("labelid.fwd", "Label,Top,Bottom\nfront,0.25,0.5\nback,1.5,2.5\nside,0.25,3\n");
  }
  // The assertion texts reported so far, without their source location.
  std::vector<std::string> Assertions() const {
    std::vector<std::string> out;
    for (const auto& m : reporter.messages) {
      EXPECT_EQ(m.caption, "Assertion Error");
      out.push_back(m.text.substr(0, m.text.find('\n')));
    }
    return out;
  }
};

TEST_F(QueriesTest, GetValueByNameRemembersTheColumn) {
  RealDataFile labels("labelid.fwd", kOpenRequired);
  EXPECT_FLOAT_EQ(labels.GetValue(1, "Top"), 1.5f);
  EXPECT_FLOAT_EQ(labels.GetValue(2), 0.25f);  // "Top" again
  EXPECT_FLOAT_EQ(labels.GetValue(2, "Bottom"), 3.0f);
  EXPECT_FLOAT_EQ(labels.GetValue(0), 0.5f);
  EXPECT_FLOAT_EQ(labels.GetValue(0, 1), 0.5f);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(QueriesTest, ColumnsAreFoundByExactName) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  EXPECT_EQ(herbs.GetValue(3, "HerbID"), 20);
  EXPECT_EQ(herbs.GetValue(3, "herbid"), 0);
  // The key column has no values to give.
  EXPECT_EQ(herbs.GetValue(3, "Name"), 0);
  EXPECT_EQ(Assertions(), (std::vector<std::string>{
                              "GetValue(): Column not found in " + DataPath("herbid.fwd"),
                              "GetValue(): Column not found in " + DataPath("herbid.fwd")}));
  // A failed lookup leaves the previous column in place.
  EXPECT_EQ(herbs.GetValue(5), 30);
}

TEST_F(QueriesTest, AssertionTextCarriesSourceAndLine) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  herbs.GetValue(0, "Nope");
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string& text = reporter.messages[0].text;
  const std::string head = "GetValue(): Column not found in " + DataPath("herbid.fwd") +
                           "\nFile: datafile_queries.cpp  Line:";
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
  EXPECT_GT(std::stoi(text.substr(head.size())), 0);
}

TEST_F(QueriesTest, GetValueByIndexChecksBoth) {
  RealDataFile labels("labelid.fwd", kOpenRequired);
  EXPECT_EQ(labels.GetValue(3, 0), 0.0f);
  EXPECT_EQ(labels.GetValue(0, 2), 0.0f);
  EXPECT_EQ(labels.GetValue(-1, 0), 0.0f);
  EXPECT_EQ(Assertions(), (std::vector<std::string>(3, "GetValue() in " + DataPath("labelid.fwd"))));
  // By name, a row outside the table is the caller's error and gives 0.
  reporter.messages.clear();
  EXPECT_EQ(labels.GetValue(99, "Top"), 0.0f);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(QueriesTest, TextsAndRows) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  EXPECT_STREQ(herbs.GetText(0), "Aloe");
  EXPECT_STREQ(herbs.GetText(5), "Cress");
  EXPECT_EQ(herbs.GetText(6), nullptr);
  EXPECT_EQ(herbs.GetText(-1), nullptr);
  EXPECT_EQ(herbs.FindRow("Beet", 0), 3);
  EXPECT_EQ(herbs.FindRow("beet", 0), -1);
  EXPECT_EQ(herbs.FindRow("BEET", 1), 3);
  EXPECT_EQ(herbs.FindRow("Dill", 1), -1);
  EXPECT_EQ(herbs.CountRecords(), 3);
}

TEST_F(QueriesTest, ListInfoLookups) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  ListInfo* beet = herbs.FindListInfo("bEEt");
  ASSERT_NE(beet, nullptr);
  EXPECT_EQ(beet, herbs.GetListInfo(3));
  EXPECT_EQ(beet->rowTag, 3);
  EXPECT_EQ(beet->id, 3u);  // entries start with their own index
  EXPECT_EQ(herbs.FindListInfo("Dill"), nullptr);
  EXPECT_TRUE(reporter.messages.empty());

  EXPECT_EQ(herbs.GetListInfo(6), herbs.GetListInfo(5));
  EXPECT_EQ(herbs.GetListInfo(-4), herbs.GetListInfo(5));
  EXPECT_EQ(Assertions(), (std::vector<std::string>(2, "GetListInfo() in " + DataPath("herbid.fwd"))));
}

TEST_F(QueriesTest, WhereIterationReportsRowsAndEndsAtRowCount) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  int row = -7;
  EXPECT_STREQ(herbs.FirstWhere("IndID", 2, &row), "Aloe");
  EXPECT_EQ(row, 1);
  EXPECT_STREQ(herbs.NextWhere(&row), "Beet");
  EXPECT_EQ(row, 3);
  EXPECT_STREQ(herbs.NextWhere(&row), "Beet");
  EXPECT_EQ(row, 4);
  EXPECT_EQ(herbs.NextWhere(&row), nullptr);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(herbs.NextWhere(), nullptr);

  EXPECT_EQ(herbs.FirstWhere("NoSuch", 2, &row), nullptr);
  EXPECT_EQ(row, 6);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(QueriesTest, WhereNotIteration) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  int row = 0;
  EXPECT_STREQ(herbs.GetTextWhereNot("RegID", 5, &row), "Aloe");
  EXPECT_EQ(row, 2);
  EXPECT_STREQ(herbs.NextWhereNot(&row), "Beet");
  EXPECT_EQ(row, 4);
  EXPECT_EQ(herbs.NextWhereNot(&row), nullptr);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(herbs.GetTextWhereNot("NoSuch", 5), nullptr);
  EXPECT_EQ(Assertions(), (std::vector<std::string>{"GetTextWhereNot(): Column not found in " +
                                                    DataPath("herbid.fwd")}));
}

TEST_F(QueriesTest, RealWhereComparesFloatsExactly) {
  RealDataFile labels("labelid.fwd", kOpenRequired);
  int row = 0;
  EXPECT_STREQ(labels.FirstWhere("Top", 0.25f, &row), "front");
  EXPECT_STREQ(labels.NextWhere(&row), "side");
  EXPECT_EQ(labels.NextWhere(&row), nullptr);
  EXPECT_EQ(labels.FirstWhere("Top", 0.2500001f), nullptr);
}

TEST_F(QueriesTest, RowIteration) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  std::string seen;
  int row = 0;
  for (const char* t = herbs.FirstRow(&row); t; t = herbs.NextRow(&row)) seen += std::string(t) + std::to_string(row) + " ";
  EXPECT_EQ(seen, "Aloe0 Aloe1 Aloe2 Beet3 Beet4 Cress5 ");
  EXPECT_EQ(row, 6);
}

TEST_F(QueriesTest, ColumnNames) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  EXPECT_STREQ(herbs.ColumnName(0), "HerbID");
  EXPECT_STREQ(herbs.ColumnName(2), "RegID");
  EXPECT_EQ(herbs.ColumnName(3), nullptr);
  EXPECT_EQ(herbs.ColumnName(-1), nullptr);
}

TEST_F(QueriesTest, ColumnDataWhereText) {
  DataFile herbs("herbid.fwd", kOpenRequired);
  char text[32] = "bEeT";
  EXPECT_EQ(herbs.GetColumnDataWhereText(text, "HerbID"), 20);
  EXPECT_STREQ(text, "bEeT");
  char missing[32] = "Dill";
  EXPECT_EQ(herbs.GetColumnDataWhereText(missing, "HerbID"), 0);
  EXPECT_STREQ(missing, "");
  char other[32] = "Aloe";
  EXPECT_EQ(herbs.GetColumnDataWhereText(other, "Nope"), 0);
  EXPECT_EQ(Assertions(), (std::vector<std::string>{"GetColumnDataWhereText(): Column not found in " +
                                                    DataPath("herbid.fwd")}));
}

// A missing optional table answers every query with "nothing" and says
// nothing.
TEST_F(QueriesTest, EmptyTableAnswersNothing) {
  DataFile none("prodid.fwd", kOpenOptional);
  char text[16] = "Aloe";
  int row = -5;
  EXPECT_EQ(none.GetValue(0, "HerbID"), 0);
  EXPECT_EQ(none.GetValue(0), 0);
  EXPECT_EQ(none.GetText(0), nullptr);
  EXPECT_EQ(none.FindRow("Aloe", 1), 0);
  EXPECT_EQ(none.FindListInfo("Aloe"), nullptr);
  EXPECT_EQ(none.GetListInfo(0), nullptr);
  EXPECT_EQ(none.FirstWhere("HerbID", 1, &row), nullptr);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(none.NextWhere(), nullptr);
  EXPECT_EQ(none.GetTextWhereNot("HerbID", 1), nullptr);
  EXPECT_EQ(none.NextWhereNot(), nullptr);
  EXPECT_EQ(none.FirstRow(), nullptr);
  EXPECT_EQ(none.NextRow(), nullptr);
  EXPECT_EQ(none.ColumnName(0), nullptr);
  EXPECT_EQ(none.CountRecords(), 0);
  EXPECT_EQ(none.GetColumnDataWhereText(text, "HerbID"), 0);
  EXPECT_STREQ(text, "Aloe");
  EXPECT_EQ(none.ColumnCount(), 0);
  EXPECT_EQ(none.RowCount(), 0);
  EXPECT_EQ(none.KeyColumnName(), nullptr);
  EXPECT_TRUE(reporter.messages.empty());
}

// A table whose header never ended has columns but no names and no rows.
TEST_F(QueriesTest, HeaderlessTableIsSafeToAsk) {
  WriteData("bad.fwd", "A,B,C");
  DataFile bad("bad.fwd", kOpenOptional);
  EXPECT_EQ(bad.ColumnCount(), 3);
  EXPECT_EQ(bad.FindRow("x", 0), -1);
  EXPECT_EQ(bad.FirstRow(), nullptr);
  EXPECT_STREQ(bad.ColumnName(1), "");
  ASSERT_NE(bad.GetListInfo(0), nullptr);
}

}  // namespace
