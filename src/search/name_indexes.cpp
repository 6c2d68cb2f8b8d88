#include "search/name_indexes.h"

#include <memory>

namespace {
std::unique_ptr<NameIndex> g_synonyms;
std::unique_ptr<NameIndex> g_genus;
}  // namespace

void BuildNameIndexes() {
  DeleteNameIndexes();
  g_synonyms.reset(new NameIndex(kSynonymSource, kNameIndexHerbTable, kSynonymIndexFile, kSynonymColour));
  g_genus.reset(new NameIndex(kGenusSource, kNameIndexHerbTable, kGenusIndexFile, kGenusColour));
}

NameIndex* SynonymIndex() { return g_synonyms.get(); }

NameIndex* GenusIndex() { return g_genus.get(); }

void DeleteNameIndexes() {
  g_genus.reset();
  g_synonyms.reset();
}
