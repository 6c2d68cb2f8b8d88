// The tables are defined here, together, so that they are constructed in
// this order, which is the catalogue's.
#include "tables/catalogue.h"

#include "base/path_util.h"

namespace {
constexpr CatalogueEntry kCatalogue[kCatalogueSize] = {
    {"herbid.fwd", TableKind::Whole, kOpenRequired},
    {"regid.fwd", TableKind::Whole, kOpenRequired},
    {"indid.fwd", TableKind::Whole, kOpenRequired},
    {"actid.fwd", TableKind::Whole, kOpenRequired},
    {"dictid.fwd", TableKind::Whole, kOpenOptionalFallback},
    {"prodid.fwd", TableKind::Whole, kOpenOptional},
    {"vitid.fwd", TableKind::Whole, kOpenRequired},
    {"labelid.fwd", TableKind::Real, kOpenRequired},
    {"vitabdat.fwd", TableKind::Real, kOpenRequired},
    {"rda.fwd", TableKind::Real, kOpenRequired},
};

DataFile g_herbs(kCatalogue[0].fileName, kCatalogue[0].openMode);
DataFile g_regions(kCatalogue[1].fileName, kCatalogue[1].openMode);
DataFile g_indications(kCatalogue[2].fileName, kCatalogue[2].openMode);
DataFile g_actions(kCatalogue[3].fileName, kCatalogue[3].openMode);
DataFile g_dictionary(kCatalogue[4].fileName, kCatalogue[4].openMode);
DataFile g_products(kCatalogue[5].fileName, kCatalogue[5].openMode);
DataFile g_components(kCatalogue[6].fileName, kCatalogue[6].openMode);
RealDataFile g_labels(kCatalogue[7].fileName, kCatalogue[7].openMode);
RealDataFile g_nutrients(kCatalogue[8].fileName, kCatalogue[8].openMode);
RealDataFile g_rda(kCatalogue[9].fileName, kCatalogue[9].openMode);
}  // namespace

const CatalogueEntry& CatalogueAt(int index) {
  if (index < 0) index = 0;
  if (index >= kCatalogueSize) index = kCatalogueSize - 1;
  return kCatalogue[index];
}

const CatalogueEntry* FindCatalogueEntry(const char* fileName) {
  if (!fileName) return nullptr;
  for (const CatalogueEntry& entry : kCatalogue)
    if (CompareNoCase(entry.fileName, fileName) == 0) return &entry;
  return nullptr;
}

DataFile& HerbTable() { return g_herbs; }
DataFile& RegionTable() { return g_regions; }
DataFile& IndicationTable() { return g_indications; }
DataFile& ActionTable() { return g_actions; }
DataFile& DictionaryTable() { return g_dictionary; }
DataFile& ProductTable() { return g_products; }
DataFile& ComponentTable() { return g_components; }
RealDataFile& LabelTable() { return g_labels; }
RealDataFile& NutrientTable() { return g_nutrients; }
RealDataFile& RdaTable() { return g_rda; }
