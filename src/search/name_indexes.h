// The program's two name indexes. The entry routine builds them during
// start-up, before any page is made, and deletes them at shut-down after
// the pages, whose list items point at their entries.
#pragma once

#include "search/name_index.h"

// The source, herb table and index file names of the two indexes.
inline constexpr const char* kSynonymSource = "synonym.fwd";
inline constexpr const char* kSynonymIndexFile = "synindx.fwd";
inline constexpr const char* kGenusSource = "genus.fwd";
inline constexpr const char* kGenusIndexFile = "genindx.fwd";
inline constexpr const char* kNameIndexHerbTable = "herbid.fwd";

// Builds the synonym index, then the genus-species index, against the herb
// table; indexes built before are deleted first.
void BuildNameIndexes();
// The indexes; none before BuildNameIndexes and after DeleteNameIndexes, so
// they can be passed straight to the where-list fillings as their first and
// second name source.
NameIndex* SynonymIndex();
NameIndex* GenusIndex();
void DeleteNameIndexes();
