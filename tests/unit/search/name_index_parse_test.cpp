// The source parse of a name index: names at the commas up to the '>', the
// herb name lower-cased and stripped of trailing blanks, lines of herbs the
// table lacks dropped; and the names added to lists, all of them or a
// herb's own after the herb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name_index_test_support.h"
#include "search/name_index.h"
#include "tables/list_control.h"

namespace {

using nameindextest::NameIndexTest;
using nameindextest::Texts;
using Strings = std::vector<std::string>;

struct ParseCase {
  const char* label;
  const char* source;
  Strings names;
  Strings herbNames;
};

const ParseCase kParseCases[] = {
    {"comma before the '>' adds no name", "Kap Aloe,Cape Aloe,>Aloe Ferox\n",
     {"Kap Aloe", "Cape Aloe"}, {"aloe ferox", "aloe ferox"}},
    {"two commas keep an empty name", "Kap Aloe,,Cape Aloe>Aloe Ferox\n",
     {"Kap Aloe", "", "Cape Aloe"}, {"aloe ferox", "aloe ferox", "aloe ferox"}},
    {"trailing blanks leave the herb name", "Bitter Aloe>Aloe Ferox  \n", {"Bitter Aloe"}, {"aloe ferox"}},
    {"blanks around names stay", " Kap Aloe , Cape>Beet\r\n", {" Kap Aloe ", " Cape"}, {"beet", "beet"}},
    {"a line starting with '>' has one empty name", ">Beet\n", {""}, {"beet"}},
    {"a comma alone before the '>'", ",>Beet\n", {""}, {"beet"}},
    {"a missing herb drops its line only", "Ghost>Nope\nRed Beet>Beet\n", {"Red Beet"}, {"beet"}},
    {"herb found ignoring case", "Kap Aloe>ALOE FEROX\n", {"Kap Aloe"}, {"aloe ferox"}},
    {"CR LF, blank lines and no final line end", "A>Aloe Ferox\r\n\r\n\nB>Beet", {"A", "B"},
     {"aloe ferox", "beet"}},
    {"blank lines before the first", "\r\n\nA>Cress\n", {"A"}, {"cress"}},
    {"the herb name ends at a control character", "A>Beet\tjunk\nB>Cress\n", {"A", "B"}, {"beet", "cress"}},
    {"text after the last '>' adds nothing", "A>Beet\nno herb here\n", {"A"}, {"beet"}},
    {"a line without '>' joins the next", "A,B\nC>Beet\n", {"A", "B\nC"}, {"beet", "beet"}},
    {"a '>' at the very end names no herb", "A>Beet\nB>", {"A"}, {"beet"}},
    {"empty source", "", {}, {}},
};

TEST_F(NameIndexTest, SourceLinesGiveTheirNamesAndHerbNames) {
  for (const ParseCase& c : kParseCases) {
    WriteData("synonym.fwd", c.source);
    auto index = Synonyms();
    EXPECT_EQ(index->FromIndexFile(), 0) << c.label;
    EXPECT_EQ(Names(*index), c.names) << c.label;
    EXPECT_EQ(HerbNames(*index), c.herbNames) << c.label;
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(NameIndexTest, NamesOfOneLineShareTheirHerbNameAndCarryTheHerbsEntry) {
  WriteData("synonym.fwd", "Kap Aloe,Cape Aloe>Aloe Ferox\nRed Beet>Beet\n");
  auto index = Synonyms();
  ASSERT_EQ(index->Count(), 3);
  EXPECT_EQ(index->HerbName(0), index->HerbName(1));
  EXPECT_NE(index->HerbName(1), index->HerbName(2));
  struct Expected {
    int index;
    unsigned row;
  };
  for (Expected e : {Expected{0, 0}, Expected{1, 0}, Expected{2, 2}}) {
    const ListInfo* entry = index->Entry(e.index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->colour, 0xFF0000u);
    EXPECT_EQ(entry->rowTag, e.row);
    // Before any list was filled the entry at row index r has the id r.
    EXPECT_EQ(entry->id, e.row);
    EXPECT_EQ(entry->alias, index->HerbName(e.index));
    EXPECT_EQ(entry->flags, 0u);
    // A copy, not the table's own entry.
    EXPECT_NE(entry, herbs_->GetListInfo(static_cast<int>(e.row)));
  }
  EXPECT_EQ(index->Entry(3), nullptr);
  EXPECT_EQ(index->Name(-1), nullptr);
}

TEST_F(NameIndexTest, GenusNamesAreGreen) {
  WriteData("genus.fwd", "Aloe ferox Mill.>Aloe Ferox\n");
  auto index = Genus();
  ASSERT_EQ(index->Count(), 1);
  EXPECT_EQ(index->Entry(0)->colour, 0x008000u);
  EXPECT_STREQ(index->Entry(0)->alias, "aloe ferox");
}

TEST_F(NameIndexTest, MissingSourceGivesNoNamesAndNoIndexFile) {
  auto index = Synonyms();
  EXPECT_EQ(index->Count(), 0);
  EXPECT_EQ(index->Text(), nullptr);
  MemoryListControl list(1);
  EXPECT_EQ(index->AddAllNames(list), 0);
  EXPECT_EQ(index->AddNamesOf(list, "beet"), 0);
  EXPECT_EQ(DataExists("synindx.fwd"), 0);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(NameIndexTest, AllNamesLeaveOutTheEmptyOnes) {
  WriteData("synonym.fwd", "Kap Aloe,,Cape Aloe>Aloe Ferox\n>Beet\nRed Beet>Beet\n");
  auto index = Synonyms();
  ASSERT_EQ(index->Count(), 5);
  MemoryListControl list(1);
  EXPECT_EQ(index->AddAllNames(list), 3);
  EXPECT_EQ(Texts(list), (Strings{"Kap Aloe", "Cape Aloe", "Red Beet"}));
  EXPECT_EQ(list.Data(0), index->Entry(0));
  EXPECT_EQ(list.Data(1), index->Entry(2));
  EXPECT_EQ(list.Data(2), index->Entry(4));
}

struct NamesOfCase {
  const char* label;
  const char* herb;
  Strings added;
};

TEST_F(NameIndexTest, NamesOfAHerbAreItsFirstLinesInSourceOrder) {
  WriteData("synonym.fwd",
            "Kap Aloe,,Cape Aloe,Bitter Aloe>Aloe Ferox\n"
            "Red Beet>Beet\n"
            "Late Aloe>aloe ferox\n");
  auto index = Synonyms();
  const NamesOfCase cases[] = {
      {"three names, the empty one left out", "Aloe Ferox", {"Kap Aloe", "Cape Aloe", "Bitter Aloe"}},
      {"compared ignoring case", "ALOE ferox", {"Kap Aloe", "Cape Aloe", "Bitter Aloe"}},
      {"a herb further down", "Beet", {"Red Beet"}},
      {"a herb without names", "Cress", {}},
      {"not a herb", "Nope", {}},
      {"empty", "", {}},
  };
  for (const NamesOfCase& c : cases) {
    MemoryListControl list(1);
    EXPECT_EQ(index->AddNamesOf(list, c.herb), static_cast<int>(c.added.size())) << c.label;
    EXPECT_EQ(Texts(list), c.added) << c.label;
    for (const auto& item : list.Items()) {
      ASSERT_NE(item.data, nullptr) << c.label;
      EXPECT_EQ(item.data->colour, kSynonymColour) << c.label;
    }
  }
}

TEST_F(NameIndexTest, WhereListsPutSynonymsThenGenusNamesAfterEachHerb) {
  WriteData("synonym.fwd", "Kap Aloe,Cape Aloe,Bitter Aloe>Aloe Ferox\nRed Beet>Beet\n");
  WriteData("genus.fwd", "Aloe ferox>Aloe Ferox\nBeta vulgaris>Beet\n");
  auto synonyms = Synonyms();
  auto genus = Genus();
  MemoryListControl list(1);
  EXPECT_EQ(herbs_->GetTextWhereIntoList("RegID", 5, &list, "HerbID", synonyms.get(), genus.get()), 2);
  EXPECT_EQ(Texts(list), (Strings{"Aloe Ferox", "Kap Aloe", "Cape Aloe", "Bitter Aloe", "Aloe ferox", "Beet",
                                  "Red Beet", "Beta vulgaris"}));
  const std::vector<std::uint32_t> colours = {0, kSynonymColour, kSynonymColour, kSynonymColour, kGenusColour,
                                              0, kSynonymColour, kGenusColour};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    ASSERT_NE(list.Data(static_cast<int>(i)), nullptr) << i;
    if (colours[i]) {
      EXPECT_EQ(list.Data(static_cast<int>(i))->colour, colours[i]) << i;
      EXPECT_NE(list.Data(static_cast<int>(i))->alias, nullptr) << i;
    } else {
      EXPECT_EQ(list.Data(static_cast<int>(i))->alias, nullptr) << i;
    }
  }
  // The other filling takes them the same way: Cress differs in "RegID".
  EXPECT_EQ(herbs_->GetTextWhereNotIntoList("RegID", 5, &list, "HerbID", synonyms.get(), genus.get()), 1);
  EXPECT_EQ(Texts(list), (Strings{"Cress"}));
}

int g_shown = 0;
int g_restored = 0;
void* ShowWait() {
  ++g_shown;
  return &g_shown;
}
void RestoreWait(void* previous) {
  if (previous == &g_shown) ++g_restored;
}

TEST_F(NameIndexTest, BuildingShowsTheWaitCursorAndPutsTheOldOneBack) {
  WriteData("synonym.fwd", "Red Beet>Beet\n");
  herbs_->Load();  // the table's own load shows it too
  g_shown = g_restored = 0;
  SetWaitCursorHooks(WaitCursorHooks{ShowWait, RestoreWait});
  auto index = Synonyms();
  EXPECT_EQ(g_shown, 1);
  EXPECT_EQ(g_restored, 1);
}

}  // namespace
