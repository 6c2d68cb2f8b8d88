#include "pages/text_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/path_util.h"

namespace {

int StartsWithNoCase(const std::string& item, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (item.size() < n) return 0;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(item[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return 0;
  return 1;
}

// A sorted simple combo box as the pages see it: prefix and exact searches
// ignore case, a failed search leaves the selection alone, item texts are
// refused when the buffer is too small.
class FakeComboList : public TextPageList {
 public:
  explicit FakeComboList(std::vector<std::string> items) : items_(std::move(items)) {
    std::stable_sort(items_.begin(), items_.end(), [](const std::string& a, const std::string& b) {
      return CompareNoCase(a.c_str(), b.c_str()) < 0;
    });
  }
  int Selection() override { return selection; }
  int SelectPrefix(const char* text) override {
    ++prefixSearches;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (StartsWithNoCase(items_[i], text)) return selection = static_cast<int>(i);
    return -1;
  }
  int FindExact(const char* text) override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (CompareNoCase(items_[i].c_str(), text) == 0) return static_cast<int>(i);
    return -1;
  }
  int ItemText(int index, char* out, std::size_t size) override {
    if (index < 0 || index >= static_cast<int>(items_.size()) || items_[index].size() >= size) return 0;
    std::memcpy(out, items_[index].c_str(), items_[index].size() + 1);
    return 1;
  }
  void EditText(char* out, std::size_t size) override { CopyText(out, size, edit.c_str()); }

  const std::string& Item(int i) const { return items_[static_cast<std::size_t>(i)]; }

  int selection = -1;
  std::string edit;
  int prefixSearches = 0;

 private:
  std::vector<std::string> items_;
};

const std::vector<std::string> kComponents = {"Vitamin C", "Biotin", "Vitamin B12", "Calcium",
                                              "Vitamin C Complex", "vitamin a", "Zinc"};

struct ChooseCase {
  const char* what;
  int selection;       // before the choice
  const char* typed;   // in the edit field
  const char* chosen;  // the shown entry afterwards, nullptr when nothing is chosen
};

class ChooseEntryTest : public ::testing::TestWithParam<ChooseCase> {};

const ChooseCase kChooseCases[] = {
    {"the selection wins over the typed text", 1, "zinc", "Calcium"},
    {"without a selection the typed text is looked up", -1, "vitamin c", "Vitamin C"},
    {"the prefix search ignores case and takes the first match", -1, "VITAMIN", "vitamin a"},
    {"a partial name finds the first item it begins", -1, "Vitamin B", "Vitamin B12"},
    {"typed text matching nothing chooses nothing", -1, "Vitamin D", nullptr},
    {"an empty edit field is no choice", -1, "", nullptr},
    {"an item in the middle of a name does not match", -1, "B12", nullptr},
};

TEST_P(ChooseEntryTest, ChoosesWhatTheUserConfirmed) {
  const ChooseCase& c = GetParam();
  FakeComboList list(kComponents);
  list.selection = c.selection;
  list.edit = c.typed;
  char shown[kShownEntrySize] = "Previous";
  const int index = ChooseEntry(list, shown);
  if (c.chosen) {
    ASSERT_GE(index, 0) << c.what;
    EXPECT_STREQ(shown, c.chosen) << c.what;
    EXPECT_EQ(list.Item(index), c.chosen) << c.what;
    // What the page saves afterwards is the selection: the item chosen.
    EXPECT_EQ(list.Selection(), index) << c.what;
  } else {
    EXPECT_EQ(index, -1) << c.what;
    EXPECT_STREQ(shown, "Previous") << c.what;
    // A choice that matched nothing leaves no selection to save (-1).
    EXPECT_EQ(list.Selection(), -1) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseEntryTest, ::testing::ValuesIn(kChooseCases));

TEST(ChooseEntryLengthTest, NamesUpToNinetyNineCharactersAreShownLongerOnesNot) {
  const std::string fits(kShownEntrySize - 1, 'a');
  const std::string tooLong = "b" + std::string(kShownEntrySize - 1, 'x');
  FakeComboList list({fits, tooLong});
  char shown[kShownEntrySize] = "Previous";
  list.selection = 0;
  ASSERT_EQ(ChooseEntry(list, shown), 0);
  EXPECT_EQ(std::string(shown), fits);
  // Cut to 99 characters it would show some other entry.
  list.selection = 1;
  std::strcpy(shown, "Previous");
  EXPECT_EQ(ChooseEntry(list, shown), -1);
  EXPECT_STREQ(shown, "Previous");
}

TEST(ChooseEntryLengthTest, TypedTextIsCutToTheEditFieldsNinetyNineCharacters) {
  const std::string name = std::string(120, 'q');
  FakeComboList list({"Calcium", name.substr(0, 99)});
  list.edit = name;  // longer than the field holds; only the first 99 are looked up
  char shown[kShownEntrySize] = {};
  EXPECT_EQ(ChooseEntry(list, shown), 1);
  EXPECT_EQ(std::string(shown), name.substr(0, 99));
}

TEST(GoToWordTest, SelectsTheNearestItemAndShowsTheWordItself) {
  FakeComboList list(kComponents);
  char shown[kShownEntrySize] = {};
  ASSERT_EQ(GoToWord(list, "vitamin b", shown), 1);
  EXPECT_EQ(list.Item(list.Selection()), "Vitamin B12");
  // The word as given is shown (its entry, or the "Data Not Available" text).
  EXPECT_STREQ(shown, "vitamin b");
}

TEST(GoToWordTest, AWordWithoutItemKeepsTheSelectionAndIsStillShown) {
  FakeComboList list(kComponents);
  list.selection = 3;
  char shown[kShownEntrySize] = {};
  ASSERT_EQ(GoToWord(list, "Magnesium", shown), 1);
  EXPECT_EQ(list.Selection(), 3);
  EXPECT_STREQ(shown, "Magnesium");
}

TEST(GoToWordTest, NoWordOrOneTooLongChangesNothing) {
  FakeComboList list(kComponents);
  list.selection = 2;
  char shown[kShownEntrySize] = "Zinc";
  const std::string tooLong(kShownEntrySize, 'v');
  for (const char* word : {static_cast<const char*>(nullptr), "", tooLong.c_str()}) {
    EXPECT_EQ(GoToWord(list, word, shown), 0);
    EXPECT_STREQ(shown, "Zinc");
    EXPECT_EQ(list.Selection(), 2);
  }
  EXPECT_EQ(list.prefixSearches, 0);
  const std::string longest(kShownEntrySize - 1, 'v');
  EXPECT_EQ(GoToWord(list, longest.c_str(), shown), 1);
  EXPECT_EQ(std::string(shown), longest);
}

TEST(ChooseEntryUnmatchedTest, OnlyTypedTextThatBeginsNoItemIsUnmatched) {
  struct Case {
    int selection;
    const char* typed;
    int unmatched;
  } cases[] = {
      {-1, "Vitamin D", 1},  // the page beeps
      {-1, "B12", 1},
      {-1, "vitamin c", 0},
      {-1, "", 0},           // nothing typed: no choice, no beep
      {1, "Vitamin D", 0},   // the selection is the choice
  };
  for (const Case& c : cases) {
    FakeComboList list(kComponents);
    list.selection = c.selection;
    list.edit = c.typed;
    char shown[kShownEntrySize] = {};
    int unmatched = -7;
    ChooseEntry(list, shown, &unmatched);
    EXPECT_EQ(unmatched, c.unmatched) << c.typed;
  }
  FakeComboList list(kComponents);
  int unmatched = -7;
  EXPECT_EQ(ChooseEntry(list, nullptr, &unmatched), -1);
  EXPECT_EQ(unmatched, 0);
}

TEST(RouteWordTest, AWordGoesWhereItsEntryIs) {
  struct Case {
    const char* what;
    char type;
    int entry, component, componentsPage;
    WordRoute route;
  } cases[] = {
      {"a term of the dictionary page", 'A', 1, 0, 0, WordRoute::kHere},
      {"a component on the components page", 'V', 1, 1, 1, WordRoute::kHere},
      {"a component the dictionary page lacks", 'V', 0, 1, 0, WordRoute::kComponentsPage},
      {"a component named by another part", 0, 0, 1, 0, WordRoute::kComponentsPage},
      {"a component that is a term too stays", 'V', 1, 1, 0, WordRoute::kHere},
      {"a herb word that is a component", 'H', 0, 1, 0, WordRoute::kComponentsPage},
      {"a herb word that is nothing here", 'H', 0, 0, 0, WordRoute::kHerbPage},
      {"an indication word that is nothing here", 'I', 0, 0, 0, WordRoute::kHerbPage},
      {"a region word that is nothing here", 'R', 0, 0, 1, WordRoute::kHerbPage},
      {"an action word that is nothing here", 'A', 0, 0, 0, WordRoute::kHerbPage},
      {"a lower-case herb word", 'h', 0, 0, 0, WordRoute::kHerbPage},
      {"a component word not on the components page", 'V', 0, 0, 1, WordRoute::kHere},
      {"a component word no page has", 'V', 0, 0, 0, WordRoute::kHere},
      {"a word from another part", 0, 0, 0, 0, WordRoute::kHere},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RouteWord(c.type, c.entry, c.component, c.componentsPage), c.route) << c.what;
}

TEST(HerbPageLetterTest, HerbListTypesInEitherCaseOthersNone) {
  const struct { char type, letter; } cases[] = {
      {'H', 'H'}, {'h', 'H'}, {'I', 'I'}, {'i', 'I'}, {'R', 'R'}, {'r', 'R'},
      {'A', 'A'}, {'a', 'A'}, {'V', 0}, {'L', 0}, {'~', 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(HerbPageLetter(c.type), c.letter) << c.type;
}

TEST(IsPageEntryTest, OnlyWholeNamesInAnyCaseAreEntries) {
  FakeComboList list(kComponents);
  EXPECT_TRUE(IsPageEntry(list, "Vitamin C"));
  EXPECT_TRUE(IsPageEntry(list, "VITAMIN A"));
  EXPECT_TRUE(IsPageEntry(list, "zinc"));
  EXPECT_FALSE(IsPageEntry(list, "Vitamin"));
  EXPECT_FALSE(IsPageEntry(list, "Vitamin C Complex Plus"));
  EXPECT_FALSE(IsPageEntry(list, ""));
  EXPECT_FALSE(IsPageEntry(list, nullptr));
}

}  // namespace
