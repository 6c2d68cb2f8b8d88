// The ten program-wide tables, constructed before the entry routine runs in
// the order below (the first one resolves the installation folders). They
// stay unloaded until their first query.
#pragma once

#include "tables/datafile.h"

struct CatalogueEntry {
  const char* fileName;
  TableKind kind;
  int openMode;
};

inline constexpr int kCatalogueSize = 10;

// The catalogue in construction order.
const CatalogueEntry& CatalogueAt(int index);
// The entry of a catalogue file name (compared without regard to case), or
// none.
const CatalogueEntry* FindCatalogueEntry(const char* fileName);

DataFile& HerbTable();        // herbid.fwd
DataFile& RegionTable();      // regid.fwd
DataFile& IndicationTable();  // indid.fwd
DataFile& ActionTable();      // actid.fwd
DataFile& DictionaryTable();  // dictid.fwd, optional, else from the common data folder
DataFile& ProductTable();     // prodid.fwd, optional
DataFile& ComponentTable();   // vitid.fwd
RealDataFile& LabelTable();     // labelid.fwd
RealDataFile& NutrientTable();  // vitabdat.fwd
RealDataFile& RdaTable();       // rda.fwd
