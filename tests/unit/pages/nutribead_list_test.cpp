#include "pages/nutribead_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NutribeadListKinds, ByControlId) {
  struct Case {
    int id;
    NutribeadListKind kind;
  };
  for (Case c : {Case{19000, NutribeadListKind::kAvailable}, Case{20000, NutribeadListKind::kAvailable},
                 Case{20001, NutribeadListKind::kChosen}, Case{32000, NutribeadListKind::kChosen},
                 Case{2, NutribeadListKind::kResults}, Case{18999, NutribeadListKind::kResults}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ListKindOfId(c.id), c.kind);
  }
  EXPECT_EQ(std::string(ListPromptOfId(19000)).rfind("This window shows the products available.", 0), 0u);
  EXPECT_EQ(std::string(ListPromptOfId(32000)).rfind("This window shows the chosen products.", 0), 0u);
  EXPECT_EQ(std::string(ListPromptOfId(2)).rfind("This window shows the approximate daily", 0), 0u);
}

struct ItemCase {
  int top;
  int y;
  int height;
  int count;
  int expected;
};

TEST(NutribeadListItems, ItemUnderThePoint) {
  const ItemCase cases[] = {
      {0, 0, 16, 5, 0},   {0, 15, 16, 5, 0},   {0, 16, 16, 5, 1},  {0, 79, 16, 5, 4},
      {0, 80, 16, 5, -1},  // below the last item
      {3, 20, 16, 10, 4},  // scrolled
      {0, -1, 16, 5, -1},  // above the list
      {0, 10, 0, 5, -1},   // no height to go by
      {0, 0, 16, 0, -1},   // an empty list
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << " y " << c.y);
    EXPECT_EQ(ItemAtPoint(c.top, c.y, c.height, c.count), c.expected);
  }
}

std::vector<unsigned> MenuIds(NutribeadListKind kind, int hasItem) {
  ListMenuRow rows[kMaxListMenuRows];
  const int n = ListMenuRows(kind, hasItem, rows);
  std::vector<unsigned> ids;
  for (int i = 0; i < n; ++i) ids.push_back(rows[i].id);
  return ids;
}

TEST(NutribeadListMenu, RowsByListAndItem) {
  using Ids = std::vector<unsigned>;
  EXPECT_EQ(MenuIds(NutribeadListKind::kAvailable, 1), (Ids{kMenuSelectProduct, 0, kMenuCopy}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kAvailable, 0), (Ids{kMenuCopy}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kChosen, 1),
            (Ids{kMenuEditQuantity, 0, kMenuDeleteProduct, 0, kMenuCopy}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kChosen, 0), (Ids{kMenuCopy}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kResults, 1), (Ids{kMenuCopy}));

  ListMenuRow rows[kMaxListMenuRows];
  ASSERT_EQ(ListMenuRows(NutribeadListKind::kChosen, 1, rows), 5);
  EXPECT_STREQ(rows[0].text, "Edit Quantity");
  EXPECT_STREQ(rows[2].text, "Delete Product");
  EXPECT_STREQ(rows[4].text, "Copy list to clipboard");
  ASSERT_EQ(ListMenuRows(NutribeadListKind::kAvailable, 1, rows), 3);
  EXPECT_STREQ(rows[0].text, "Select Product");
}

TEST(NutribeadQuantityField, CentredOnTheRowAndInsideTheList) {
  struct Case {
    const char* name;
    int itemTop;
    int clientHeight;
    Rect expected;
  };
  // Rows 16 high: the field is 32 wide and 22 high.
  const Case cases[] = {
      {"a middle row", 48, 200, {1, 45, 33, 67}},
      {"the first row", 0, 200, {1, 0, 33, 22}},
      {"the last row", 192, 208, {1, 186, 33, 208}},
      {"a list lower than the field", 0, 12, {1, 0, 33, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuantityFieldRect(c.itemTop, 16, c.clientHeight), c.expected);
  }
}

class VectorLines : public ListLines {
 public:
  explicit VectorLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  int Count() override { return static_cast<int>(lines_.size()); }
  int Line(int index, char* out, std::size_t size) override {
    if (index < 0 || index >= Count()) return 0;
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    const std::size_t n = line.size() < size ? line.size() : size - 1;
    line.copy(out, n);
    out[n] = 0;
    return 1;
  }

 private:
  std::vector<std::string> lines_;
};

TEST(NutribeadListCopy, EveryLineEndsWithCrLf) {
  VectorLines lines({"2\tDaily Multiple", "1\tFish Oil 1000 mg"});
  EXPECT_EQ(ListCopyText(lines), "2\tDaily Multiple\r\n1\tFish Oil 1000 mg\r\n");
  VectorLines none({});
  EXPECT_EQ(ListCopyText(none), "");
  VectorLines longLine({std::string(700, 'x'), "y"});
  EXPECT_EQ(ListCopyText(longLine), std::string(kListLineSize - 1, 'x') + "\r\ny\r\n");
}

}  // namespace
