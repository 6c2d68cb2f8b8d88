// Fixtures for the hypertext file tests: a temporary folder made for one
// test, scrambled files written into it, and the program-wide state that the
// readers use, restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hypertext/scramble.h"
#include "test_support/temp_folder.h"

namespace hypertext_test {

inline std::string Scrambled(std::string plain) {
  if (!plain.empty()) Scramble(plain.data(), plain.size());
  return plain;
}

// Writes plain text as a stored hypertext file.
inline bool WriteHyperFile(const std::string& hostPath, const std::string& plain) {
  return test_support::WriteFile(hostPath, Scrambled(plain));
}

// Saves the settings record and the process state and puts them back.
class GlobalsGuard : public ::testing::Test {
 private:
  test_support::ScopedSettingsAndProcess saved_;
};

}  // namespace hypertext_test
