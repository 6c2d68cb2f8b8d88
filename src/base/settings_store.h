// The settings store seam: a hierarchical store of string values under two
// roots. The program uses the registry (registry_store_win.cpp); tests and
// tools use MemoryStore.
#pragma once

#include <cstddef>

enum class StoreRoot { User, Classes };

enum class StoreAccess {
  Read,       // open an existing key
  Write,      // open, creating it when missing
  ReadWrite,  // open, creating it when missing
};

using StoreHandle = unsigned long;  // 0 = no key

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Opens the key at path ("Software\FernwiseI\Options"); 0 when it cannot be opened.
  virtual StoreHandle Open(StoreRoot root, const char* path, StoreAccess access) = 0;
  virtual void Close(StoreHandle key) = 0;
  // Copies the value with its terminating zero into buf. Returns 1 on
  // success, 0 when missing or when the value does not fit in size bytes;
  // on failure buf is left as it was.
  virtual int Read(StoreHandle key, const char* name, char* buf, std::size_t size) = 0;
  // Copies the key's first value, whatever its name, in the store's order
  // (the registry's enumeration order); the same rules as Read.
  virtual int ReadFirst(StoreHandle key, char* buf, std::size_t size) = 0;
  // Stores text as a string value. Returns 1 on success, 0 on failure.
  virtual int Write(StoreHandle key, const char* name, const char* text) = 0;
};

// The store the program uses: the platform's store unless tests replaced it.
SettingsStore& ProgramStore();
// Replaces the program store (tests); nullptr restores the default.
void SetProgramStore(SettingsStore* store);
// The platform's store, there before any constructor runs: the registry on
// Windows (win/registry_store_win.cpp), a process-wide MemoryStore natively
// (settings_store_default.cpp).
SettingsStore& DefaultProgramStore();

// An open key, closed when it goes out of scope.
class StoreKey {
 public:
  StoreKey(StoreRoot root, const char* path, StoreAccess access);
  StoreKey(SettingsStore& store, StoreRoot root, const char* path, StoreAccess access);
  ~StoreKey();
  StoreKey(const StoreKey&) = delete;
  StoreKey& operator=(const StoreKey&) = delete;

  int IsOpen() const { return handle_ != 0; }
  int ReadText(const char* name, char* buf, std::size_t size) const;
  int ReadFirstText(char* buf, std::size_t size) const;
  int WriteText(const char* name, const char* text) const;

 private:
  SettingsStore& store_;
  StoreHandle handle_ = 0;
};

// Key paths of the store.
inline constexpr const char* kProgramKey = "Software\\FernwiseI";
inline constexpr const char* kOptionsKey = "Software\\FernwiseI\\Options";
inline constexpr const char* kPathKey = "Software\\FernwiseI\\Path";
inline constexpr const char* kProductLinesKey = "Software\\FernwiseI\\ProductLines";
