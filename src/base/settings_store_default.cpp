// Native builds keep the settings in memory.
#include "base/memory_store.h"

SettingsStore& DefaultProgramStore() {
  static MemoryStore store;
  return store;
}
