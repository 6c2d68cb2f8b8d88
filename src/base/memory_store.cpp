#include "base/memory_store.h"

#include <cstring>

#include "base/path_util.h"

namespace {
std::string Lower(const char* s) {
  std::string out = s ? s : "";
  LowerInPlace(out);
  return out;
}
}  // namespace

std::string MemoryStore::KeyId(StoreRoot root, const char* path) {
  return (root == StoreRoot::User ? "u:" : "c:") + Lower(path);
}

StoreHandle MemoryStore::Open(StoreRoot root, const char* path, StoreAccess access) {
  std::string id = KeyId(root, path);
  if (failOpen.count(Lower(path))) return 0;
  if (!keys_.count(id)) {
    if (access == StoreAccess::Read) return 0;
    keys_[id];
  }
  StoreHandle h = next_++;
  open_[h] = {id, access};
  return h;
}

void MemoryStore::Close(StoreHandle key) { open_.erase(key); }

int MemoryStore::Read(StoreHandle key, const char* name, char* buf, std::size_t size) {
  auto k = open_.find(key);
  if (k == open_.end() || !buf || size == 0) return 0;
  if (k->second.access == StoreAccess::Write) return 0;
  const auto& values = keys_[k->second.id];
  auto v = values.find(Lower(name));
  if (v == values.end()) return 0;
  if (v->second.size() + 1 > size) return 0;
  std::memcpy(buf, v->second.c_str(), v->second.size() + 1);
  return 1;
}

int MemoryStore::ReadFirst(StoreHandle key, char* buf, std::size_t size) {
  auto k = open_.find(key);
  if (k == open_.end() || !buf || size == 0) return 0;
  if (k->second.access == StoreAccess::Write) return 0;
  const auto& values = keys_[k->second.id];
  if (values.empty()) return 0;
  const std::string& text = values.begin()->second;
  if (text.size() + 1 > size) return 0;
  std::memcpy(buf, text.c_str(), text.size() + 1);
  return 1;
}

int MemoryStore::Write(StoreHandle key, const char* name, const char* text) {
  auto k = open_.find(key);
  if (k == open_.end()) return 0;
  if (k->second.access == StoreAccess::Read) return 0;
  if (failWrites.count(name)) return 0;
  keys_[k->second.id][Lower(name)] = text ? text : "";
  return 1;
}

void MemoryStore::Set(StoreRoot root, const char* path, const char* name, const char* text) {
  keys_[KeyId(root, path)][Lower(name)] = text ? text : "";
}

int MemoryStore::Get(StoreRoot root, const char* path, const char* name, std::string* text) const {
  auto k = keys_.find(KeyId(root, path));
  if (k == keys_.end()) return 0;
  auto v = k->second.find(Lower(name));
  if (v == k->second.end()) return 0;
  if (text) *text = v->second;
  return 1;
}

int MemoryStore::HasKey(StoreRoot root, const char* path) const {
  return keys_.count(KeyId(root, path)) ? 1 : 0;
}

void MemoryStore::Clear() {
  keys_.clear();
  open_.clear();
}
