// An in-memory settings store with the registry's rules: key paths and value
// names compare without regard to case, keys are created by Write and
// ReadWrite access, a key opened for Write cannot be read nor one opened for
// Read written, and a value that does not fit the buffer is not read (the
// buffer is left as it was).
#pragma once

#include <map>
#include <set>
#include <string>

#include "base/settings_store.h"

class MemoryStore : public SettingsStore {
 public:
  StoreHandle Open(StoreRoot root, const char* path, StoreAccess access) override;
  void Close(StoreHandle key) override;
  int Read(StoreHandle key, const char* name, char* buf, std::size_t size) override;
  // The first value in the order of the lower-cased names (the unnamed one first).
  int ReadFirst(StoreHandle key, char* buf, std::size_t size) override;
  int Write(StoreHandle key, const char* name, const char* text) override;

  // Direct access for tests.
  void Set(StoreRoot root, const char* path, const char* name, const char* text);
  // Returns 1 and the value when it exists.
  int Get(StoreRoot root, const char* path, const char* name, std::string* text) const;
  int HasKey(StoreRoot root, const char* path) const;
  void Clear();

  // Failure injection: writes of these value names fail; a key path in
  // failOpen cannot be opened at all.
  std::set<std::string> failWrites;
  std::set<std::string> failOpen;

 private:
  static std::string KeyId(StoreRoot root, const char* path);
  std::map<std::string, std::map<std::string, std::string>> keys_;
  struct OpenKey {
    std::string id;
    StoreAccess access;
  };
  std::map<StoreHandle, OpenKey> open_;
  StoreHandle next_ = 1;
};
