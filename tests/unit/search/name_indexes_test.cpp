// The program's two name indexes: built from their own sources against the
// herb table, each in its colour, and gone after the shut-down's delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name_index_test_support.h"
#include "search/name_indexes.h"
#include "tables/catalogue.h"

namespace {

using nameindextest::NameIndexTest;

class NameIndexesTest : public NameIndexTest {
 protected:
  void SetUp() override {
    NameIndexTest::SetUp();
    HerbTable().Free();  // its path from this test's data folder
  }
  void TearDown() override {
    DeleteNameIndexes();
    HerbTable().Free();
    NameIndexTest::TearDown();
  }
};

TEST_F(NameIndexesTest, SynonymsAndGenusNamesComeFromTheirFilesInTheirColours) {
  WriteData("synonym.fwd", "Kap Aloe>Aloe Ferox\n");
  WriteData("genus.fwd", "Aloe ferox>Aloe Ferox\nBeta vulgaris>Beet\n");
  EXPECT_EQ(SynonymIndex(), nullptr);
  BuildNameIndexes();
  ASSERT_NE(SynonymIndex(), nullptr);
  ASSERT_NE(GenusIndex(), nullptr);
  EXPECT_EQ(Names(*SynonymIndex()), (std::vector<std::string>{"Kap Aloe"}));
  EXPECT_EQ(Names(*GenusIndex()), (std::vector<std::string>{"Aloe ferox", "Beta vulgaris"}));
  EXPECT_EQ(SynonymIndex()->Colour(), 0xFF0000u);
  EXPECT_EQ(GenusIndex()->Colour(), 0x008000u);
  EXPECT_EQ(SynonymIndex()->IndexPath(), DataPath("synindx.fwd"));
  EXPECT_EQ(GenusIndex()->IndexPath(), DataPath("genindx.fwd"));
  EXPECT_EQ(SynonymIndex()->TablePath(), DataPath("herbid.fwd"));
  EXPECT_EQ(DataExists("synindx.fwd") + DataExists("genindx.fwd"), 2);
  DeleteNameIndexes();
  EXPECT_EQ(SynonymIndex(), nullptr);
  EXPECT_EQ(GenusIndex(), nullptr);
}

}  // namespace
