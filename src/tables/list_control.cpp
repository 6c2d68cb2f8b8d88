#include "tables/list_control.h"

#include "shell/path_util.h"

ListControl::~ListControl() = default;

void MemoryListControl::Reset() {
  items_.clear();
  ++resets_;
}

int MemoryListControl::AddString(const char* text) {
  Item item;
  item.text = text ? text : "";
  std::size_t at = items_.size();
  if (sorted_) {
    at = 0;
    while (at < items_.size() && CompareNoCase(items_[at].text.c_str(), item.text.c_str()) <= 0)
      ++at;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
  return static_cast<int>(at);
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
