#include "tables/list_control.h"

#include <algorithm>
#include <utility>

#include "base/path_util.h"

ListControl::~ListControl() = default;

void MemoryListControl::Reset() {
  items_.clear();
  ++resets_;
}

int MemoryListControl::AddString(const char* text) {
  Item item;
  item.text = text ? text : "";
  auto at = items_.end();
  if (sorted_)
    at = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
      return CompareNoCase(a.text.c_str(), b.text.c_str()) < 0;
    });
  at = items_.insert(at, std::move(item));
  return static_cast<int>(at - items_.begin());
}

int MemoryListControl::SetItemData(int index, ListInfo* info) {
  if (index < 0 || index >= Count()) return 0;
  items_[static_cast<std::size_t>(index)].data = info;
  return 1;
}

const char* MemoryListControl::Text(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].text.c_str();
}

ListInfo* MemoryListControl::Data(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].data;
}
