// The items of the owner-drawn lists, apart from the windows: what an item
// is marked with (a picture, a pronunciation sound, products that contain
// it, whether it is a herb), worked out once on its first drawing and kept
// in its ListInfo, and where its text and marks go. The drawing itself is
// list_item_win.cpp.
#pragma once

#include <cstdint>

#include "tables/datafile.h"
#include "tables/list_info.h"

// What the flags are worked out from. The program's answers come from the
// tables and the media folders (TableItemLookups); tests give their own.
class ItemLookups {
 public:
  virtual ~ItemLookups() = default;
  // The item's text has a pronunciation sound.
  virtual int HasSound(const char* text) = 0;
  // The name has a picture in the pictures folder.
  virtual int HasPicture(const char* name) = 0;
  // The herb table's row of the name (case ignored), -1 for none.
  virtual int HerbRow(const char* name) = 0;
  // Some product names the herb of that row (its "HerbID").
  virtual int ProductsHoldHerb(int herbRow) = 0;
  // The component table's row of the text (case ignored), -1 for none.
  virtual int ComponentRow(const char* text) = 0;
  // Some product names the component of that row (its "VitID", the row
  // number plus one).
  virtual int ProductsHoldComponent(int componentRow) = 0;
};

// The flags of an item with its text and alias (none for a table item):
// always kListInfoComputed, then kListInfoHasSound for a sound of the text;
// for the name (the alias, else the text) found in the herb table
// kListInfoIsHerb, kListInfoHasPicture and kListInfoInProducts as they
// apply; for a text found in the component table kListInfoInProducts only
// (components have no picture of their own); for anything else the picture
// mark alone.
std::uint32_t ComputeItemFlags(const char* text, const char* alias, ItemLookups& lookups);

// The flags kept in info, worked out and kept there when they are still 0.
std::uint32_t ItemFlags(ListInfo& info, const char* text, ItemLookups& lookups);

// The program's lookups: the herb, component and product tables given and
// the sound and pictures folders of the settings. The tables' iteration
// cursors are left alone, so that a drawing in the middle of a list filling
// does not upset it.
class TableItemLookups : public ItemLookups {
 public:
  TableItemLookups(DataFile& herbs, DataFile& components, DataFile& products);
  int HasSound(const char* text) override;
  int HasPicture(const char* name) override;
  int HerbRow(const char* name) override;
  int ProductsHoldHerb(int herbRow) override;
  int ComponentRow(const char* text) override;
  int ProductsHoldComponent(int componentRow) override;

 private:
  DataFile& herbs_;
  DataFile& components_;
  DataFile& products_;
};

// The catalogue's herb, component and product tables.
TableItemLookups& ProgramItemLookups();

// Where an item's text and marks go, in pixels from the item rectangle's
// left and top.
inline constexpr int kItemTextIndent = 26;
inline constexpr int kItemMarkSize = 12;
inline constexpr int kPictureMarkX = 13;

struct ItemDrawingPlan {
  int textX = 0;         // 0 for an item without a ListInfo
  int ownColour = 0;     // the ListInfo's colour replaces the text colour (selected too)
  int productsMark = 0;  // "IDB_LPXITEM" at the left edge
  int pictureMark = 0;   // "IDB_PICTURE" at kPictureMarkX
  int markY = 0;         // the marks' top: centred in the rectangle's height
};

// The plan for an item of the rectangle's height, with its ListInfo (flags
// already worked out) or none. A name that stands for a herb (alias and herb
// flag) is drawn in its index's colour.
ItemDrawingPlan PlanItemDrawing(const ListInfo* info, int height);
