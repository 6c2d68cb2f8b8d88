// Native builds keep settings in memory. This file is alone in its archive
// member on purpose: the Windows program defines DefaultProgramStore() itself
// (the registry), so the linker never pulls this definition into it.
#include "shell/memory_store.h"

SettingsStore& DefaultProgramStore() {
  static MemoryStore store;
  return store;
}
