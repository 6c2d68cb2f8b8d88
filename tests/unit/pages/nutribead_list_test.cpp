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

std::vector<unsigned> MenuIds(NutribeadListKind kind, int hasItem) {
  ListMenuRow rows[kMaxListMenuRows];
  const int n = ListMenuRows(kind, hasItem, rows);
  std::vector<unsigned> ids;
  for (int i = 0; i < n; ++i) ids.push_back(rows[i].id);
  return ids;
}

TEST(NutribeadListMenu, RowsByListAndItem) {
  using Ids = std::vector<unsigned>;
  EXPECT_EQ(MenuIds(NutribeadListKind::kAvailable, 1), (Ids{kMenuSelectProduct, 0, kMenuCopy, kMenuPrint}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kAvailable, 0), (Ids{kMenuCopy, kMenuPrint}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kChosen, 1),
            (Ids{kMenuEditQuantity, 0, kMenuDeleteProduct, 0, kMenuCopy, kMenuPrint}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kChosen, 0), (Ids{kMenuCopy, kMenuPrint}));
  EXPECT_EQ(MenuIds(NutribeadListKind::kResults, 1), (Ids{kMenuCopy, kMenuPrint}));

  ListMenuRow rows[kMaxListMenuRows];
  ASSERT_EQ(ListMenuRows(NutribeadListKind::kChosen, 1, rows), 6);
  EXPECT_STREQ(rows[0].text, "Edit Quantity");
  EXPECT_STREQ(rows[2].text, "Delete Product");
  EXPECT_STREQ(rows[4].text, "Copy list to clipboard");
  EXPECT_STREQ(rows[5].text, "Print list");
  ASSERT_EQ(ListMenuRows(NutribeadListKind::kAvailable, 1, rows), 4);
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

}  // namespace
