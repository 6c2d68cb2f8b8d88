#include "controls/list_item.h"

#include <cstring>

#include "base/settings.h"
#include "hypertext/media_names.h"
#include "tables/catalogue.h"

std::uint32_t ComputeItemFlags(const char* text, const char* alias, ItemLookups& lookups) {
  if (!text) text = "";
  const char* name = alias && alias[0] ? alias : text;
  std::uint32_t flags = kListInfoComputed | kListInfoIsHerb;
  const int sound = text[0] && lookups.HasSound(text);
  int picture = name[0] && lookups.HasPicture(name);
  int inProducts = 0;
  const int herb = name[0] ? lookups.HerbRow(name) : -1;
  if (herb >= 0) {
    inProducts = lookups.ProductsHoldHerb(herb);
  } else {
    flags &= ~kListInfoIsHerb;
    const int component = text[0] ? lookups.ComponentRow(text) : -1;
    if (component >= 0) {
      picture = 0;
      inProducts = lookups.ProductsHoldComponent(component);
    }
  }
  if (sound) flags |= kListInfoHasSound;
  if (picture) flags |= kListInfoHasPicture;
  if (inProducts) flags |= kListInfoInProducts;
  return flags;
}

std::uint32_t ItemFlags(ListInfo& info, const char* text, ItemLookups& lookups) {
  if (info.flags == 0) info.flags = ComputeItemFlags(text, info.alias, lookups);
  return info.flags;
}

namespace {

// The value index of a column, -1 for none. Asked by name without
// GetValue's column form, which moves the table's column cursor.
int ValueIndexOf(DataFile& table, const char* column) {
  const int values = table.ColumnCount() - 1;
  for (int i = 0; i < values; ++i) {
    const char* name = table.ColumnName(i);
    if (name && std::strcmp(name, column) == 0) return i;
  }
  return -1;
}

int AnyRowHolds(DataFile& table, const char* column, std::uint32_t value) {
  const int index = ValueIndexOf(table, column);
  if (index < 0) return 0;
  const int rows = table.RowCount();
  for (int r = 0; r < rows; ++r)
    if (table.GetValue(r, index) == value) return 1;
  return 0;
}

// A table without rows answers row 0 to every search, so it is asked first.
int RowOf(DataFile& table, const char* text) {
  if (!text || table.RowCount() <= 0) return -1;
  return table.FindRow(text, 1);
}

}  // namespace

TableItemLookups::TableItemLookups(DataFile& herbs, DataFile& components, DataFile& products)
    : herbs_(herbs), components_(components), products_(products) {}

int TableItemLookups::HasSound(const char* text) { return SoundPath(text) != nullptr; }

int TableItemLookups::HasPicture(const char* name) {
  return PicturePath(name, TheSettings().picturesFolder) != nullptr;
}

int TableItemLookups::HerbRow(const char* name) { return RowOf(herbs_, name); }

int TableItemLookups::ProductsHoldHerb(int herbRow) {
  const int index = ValueIndexOf(herbs_, "HerbID");
  if (index < 0 || herbRow < 0 || herbRow >= herbs_.RowCount()) return 0;
  return AnyRowHolds(products_, "HerbID", herbs_.GetValue(herbRow, index));
}

int TableItemLookups::ComponentRow(const char* text) { return RowOf(components_, text); }

int TableItemLookups::ProductsHoldComponent(int componentRow) {
  if (componentRow < 0) return 0;
  return AnyRowHolds(products_, "VitID", static_cast<std::uint32_t>(componentRow) + 1);
}

TableItemLookups& ProgramItemLookups() {
  static TableItemLookups lookups(HerbTable(), ComponentTable(), ProductTable());
  return lookups;
}

ItemDrawingPlan PlanItemDrawing(const ListInfo* info, int height) {
  ItemDrawingPlan plan;
  if (!info) return plan;
  plan.textX = kItemTextIndent;
  plan.ownColour = info->alias && info->alias[0] && (info->flags & kListInfoIsHerb);
  plan.productsMark = (info->flags & kListInfoInProducts) != 0;
  plan.pictureMark = (info->flags & kListInfoHasPicture) != 0;
  plan.markY = (height - kItemMarkSize) / 2;
  return plan;
}
