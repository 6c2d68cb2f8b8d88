// Fixture for the page tests: a memory store and a capturing reporter
// installed for one test, SavePosition on, and the program-wide state put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/memory_store.h"
#include "base/process_state.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/settings_store.h"
#include "test_support/temp_folder.h"

namespace pages_test {

class PageStoreTest : public ::testing::Test {
 protected:
  PageStoreTest() : reporterScope_(&reporter) {
    SetProgramStore(&store);
    Process() = ProcessState{};
    TheSettings().SavePosition = 1;
  }
  ~PageStoreTest() override {
    SetProgramStore(nullptr);
  }

  void SetValue(const char* name, const char* text) { store.Set(StoreRoot::User, kProgramKey, name, text); }
  std::string Value(const char* name) const {
    std::string v;
    return store.Get(StoreRoot::User, kProgramKey, name, &v) ? v : std::string("<missing>");
  }

  MemoryStore store;
  CapturingReporter reporter;

 private:
  test_support::ScopedSettingsAndProcess saved_;
  ScopedReporter reporterScope_;
};

}  // namespace pages_test
