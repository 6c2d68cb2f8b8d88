#include "pages/page_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Records what the list does to its pages, in order, in one log.
struct FakePage;
using FakeList = PageSlots<FakePage>;

struct FakePage {
  FakePage(std::string* log, int id, const FakeList* list = nullptr) : log(log), id(id), list(list) {}
  ~FakePage() {
    *log += "delete" + std::to_string(id);
    // A dying page must not find itself (or any page) still active.
    if (list && list->Active()) *log += "(active!)";
    *log += " ";
  }
  void Show() { *log += "show" + std::to_string(id) + " "; }
  void Hide() { *log += "hide" + std::to_string(id) + " "; }
  std::string* log;
  int id;
  const FakeList* list;
};

class PageListTest : public ::testing::Test {
 protected:
  void AddPages(int n) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(pages.Add(std::make_unique<FakePage>(&log, i, &pages)), i);
  }
  int SwitchTo(int index) {
    return pages.Switch(index, [this] { log += "repaint "; });
  }
  std::string log;
  FakeList pages;
};

TEST_F(PageListTest, EmptyListHasNoActivePage) {
  EXPECT_EQ(pages.Count(), 0);
  EXPECT_EQ(pages.Active(), nullptr);
  EXPECT_EQ(pages.At(0), nullptr);
  EXPECT_EQ(SwitchTo(0), 0);
  EXPECT_EQ(pages.SetActiveIndex(3), 0);
  EXPECT_EQ(log, "");
}

TEST_F(PageListTest, SwitchHidesTheOldPageBeforeShowingTheNew) {
  AddPages(3);
  EXPECT_EQ(pages.Active()->id, 0);
  EXPECT_EQ(SwitchTo(2), 1);
  EXPECT_EQ(log, "hide0 repaint show2 ");
  EXPECT_EQ(pages.ActiveIndex(), 2);
}

TEST_F(PageListTest, SwitchToTheActivePageOrNoPageDoesNothing) {
  AddPages(2);
  EXPECT_EQ(SwitchTo(0), 0);
  EXPECT_EQ(SwitchTo(2), 0);
  EXPECT_EQ(SwitchTo(-1), 0);
  EXPECT_EQ(log, "");
  EXPECT_EQ(pages.ActiveIndex(), 0);
}

TEST_F(PageListTest, AtMostSixPages) {
  AddPages(6);
  std::string spare;
  EXPECT_EQ(pages.Add(std::make_unique<FakePage>(&spare, 6)), -1);
  EXPECT_EQ(spare, "delete6 ");
  EXPECT_EQ(pages.Add(nullptr), -1);
  EXPECT_EQ(pages.Count(), 6);
}

TEST_F(PageListTest, NeighboursGoRoundBothWays) {
  EXPECT_EQ(pages.NeighbourIndex(0), 0);  // no pages
  AddPages(1);
  EXPECT_EQ(pages.NeighbourIndex(0), 0);
  EXPECT_EQ(pages.NeighbourIndex(1), 0);
  for (int i = 1; i < 6; ++i) ASSERT_EQ(pages.Add(std::make_unique<FakePage>(&log, i, &pages)), i);
  const struct {
    int active, backwards, expected;
  } cases[] = {{0, 0, 1}, {0, 1, 5}, {4, 0, 5}, {5, 0, 0}, {5, 1, 4}, {2, 1, 1}};
  for (const auto& c : cases) {
    pages.SetActiveIndex(c.active);
    EXPECT_EQ(pages.NeighbourIndex(c.backwards), c.expected) << c.active << " " << c.backwards;
  }
}

TEST_F(PageListTest, RestoredIndexIsHeldToThePages) {
  AddPages(4);
  EXPECT_EQ(pages.SetActiveIndex(9), 3);
  EXPECT_EQ(pages.SetActiveIndex(-2), 0);
  EXPECT_EQ(pages.SetActiveIndex(2), 2);
  EXPECT_EQ(pages.Active()->id, 2);
  // Restoring shows nothing by itself.
  EXPECT_EQ(log, "");
}

TEST_F(PageListTest, DeleteAllInOrderWithNoPageActive) {
  AddPages(3);
  SwitchTo(1);
  log.clear();
  pages.DeleteAll();
  EXPECT_EQ(log, "delete0 delete1 delete2 ");
  EXPECT_EQ(pages.Count(), 0);
  EXPECT_EQ(pages.Active(), nullptr);
  // Emptied lists can be filled again.
  AddPages(1);
  EXPECT_EQ(pages.Count(), 1);
}

TEST(PageList, DestructionDeletesThePages) {
  std::string log;
  {
    FakeList pages;
    pages.Add(std::make_unique<FakePage>(&log, 0));
    pages.Add(std::make_unique<FakePage>(&log, 1));
  }
  EXPECT_EQ(log, "delete0 delete1 ");
}

}  // namespace
