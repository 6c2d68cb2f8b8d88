#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tables/catalogue.h"

namespace {

struct Expected {
  const char* file;
  TableKind kind;
  int mode;
  DataFileCore& (*table)();
};

DataFileCore& Herb() { return HerbTable(); }
DataFileCore& Region() { return RegionTable(); }
DataFileCore& Indication() { return IndicationTable(); }
DataFileCore& Action() { return ActionTable(); }
DataFileCore& Dictionary() { return DictionaryTable(); }
DataFileCore& Product() { return ProductTable(); }
DataFileCore& Component() { return ComponentTable(); }
DataFileCore& Label() { return LabelTable(); }
DataFileCore& Nutrient() { return NutrientTable(); }
DataFileCore& Rda() { return RdaTable(); }

const Expected kExpected[kCatalogueSize] = {
    {"herbid.fwd", TableKind::Whole, kOpenRequired, Herb},
    {"regid.fwd", TableKind::Whole, kOpenRequired, Region},
    {"indid.fwd", TableKind::Whole, kOpenRequired, Indication},
    {"actid.fwd", TableKind::Whole, kOpenRequired, Action},
    {"dictid.fwd", TableKind::Whole, kOpenOptionalFallback, Dictionary},
    {"prodid.fwd", TableKind::Whole, kOpenOptional, Product},
    {"vitid.fwd", TableKind::Whole, kOpenRequired, Component},
    {"labelid.fwd", TableKind::Real, kOpenRequired, Label},
    {"vitabdat.fwd", TableKind::Real, kOpenRequired, Nutrient},
    {"rda.fwd", TableKind::Real, kOpenRequired, Rda},
};

TEST(CatalogueTest, TenTablesInOrderWithKindsAndModes) {
  for (int i = 0; i < kCatalogueSize; ++i) {
    const Expected& e = kExpected[i];
    const CatalogueEntry& entry = CatalogueAt(i);
    EXPECT_STREQ(entry.fileName, e.file);
    EXPECT_EQ(entry.kind, e.kind) << e.file;
    EXPECT_EQ(entry.openMode, e.mode) << e.file;
    DataFileCore& table = e.table();
    EXPECT_STREQ(table.FileName(), e.file);
    EXPECT_EQ(table.Kind(), e.kind) << e.file;
    EXPECT_EQ(table.OpenMode(), e.mode) << e.file;
    // The path is the data folder followed by the file name.
    std::string path = table.Path();
    ASSERT_GT(path.size(), std::strlen(e.file));
    EXPECT_EQ(path.substr(path.size() - std::strlen(e.file) - 1), std::string("\\") + e.file);
  }
}

TEST(CatalogueTest, LookupByFileName) {
  const CatalogueEntry* labels = FindCatalogueEntry("LabelID.FWD");
  ASSERT_NE(labels, nullptr);
  EXPECT_EQ(labels->kind, TableKind::Real);
  EXPECT_EQ(labels->openMode, kOpenRequired);
  EXPECT_EQ(FindCatalogueEntry("dictid.fwd")->openMode, kOpenOptionalFallback);
  EXPECT_EQ(FindCatalogueEntry("synonym.fwd"), nullptr);
  EXPECT_EQ(FindCatalogueEntry(nullptr), nullptr);
}

}  // namespace
