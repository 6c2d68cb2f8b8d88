#include "base/settings_store.h"

namespace {
SettingsStore* g_override = nullptr;
}

SettingsStore& ProgramStore() { return g_override ? *g_override : DefaultProgramStore(); }

void SetProgramStore(SettingsStore* store) { g_override = store; }

StoreKey::StoreKey(StoreRoot root, const char* path, StoreAccess access)
    : StoreKey(ProgramStore(), root, path, access) {}

StoreKey::StoreKey(SettingsStore& store, StoreRoot root, const char* path, StoreAccess access)
    : store_(store), handle_(store.Open(root, path, access)) {}

StoreKey::~StoreKey() {
  if (handle_) store_.Close(handle_);
}

int StoreKey::ReadText(const char* name, char* buf, std::size_t size) const {
  if (!handle_ || !buf || size == 0) return 0;
  return store_.Read(handle_, name, buf, size);
}

int StoreKey::ReadFirstText(char* buf, std::size_t size) const {
  if (!handle_ || !buf || size == 0) return 0;
  return store_.ReadFirst(handle_, buf, size);
}

int StoreKey::WriteText(const char* name, const char* text) const {
  if (!handle_) return 0;
  return store_.Write(handle_, name, text ? text : "");
}
