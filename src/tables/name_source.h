// A source of names that stand for a herb (the synonym and the genus-species
// name indexes): a where-list filling lets it add them right after the herb.
#pragma once

class ListControl;

class NameSource {
 public:
  virtual ~NameSource();
  virtual void AddNamesFor(const char* herbName, ListControl& list) = 0;
};
