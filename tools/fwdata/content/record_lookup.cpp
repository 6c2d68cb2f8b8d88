#include "content/record_lookup.h"

RecordLookup::RecordLookup(const std::vector<std::string>& keyLines) {
  for (std::size_t i = 0; i < keyLines.size(); ++i) {
    const std::string& k = keyLines[i];
    exact_.emplace(k, static_cast<int>(i));
    if (!k.empty()) oneShort_.emplace(k.substr(0, k.size() - 1), static_cast<int>(i));
  }
}

int RecordLookup::Find(const std::string& key) const {
  auto a = exact_.find(key);
  auto b = oneShort_.find(key);
  int first = a == exact_.end() ? -1 : a->second;
  if (b != oneShort_.end() && (first < 0 || b->second < first)) first = b->second;
  return first;
}
