#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/process_state.h"

namespace {

struct SwitchCase {
  const char* commandLine;
  int silent;
  int colourReset;
  int debug;
};

class SwitchesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchesTest, SetsFlagsBySubstringAfterLowerCasing) {
  const SwitchCase& c = GetParam();
  Process() = ProcessState{};
  std::string line = c.commandLine;
  ParseSwitches(line.data());
  EXPECT_EQ(Process().silent, c.silent) << c.commandLine;
  EXPECT_EQ(Process().colourReset, c.colourReset) << c.commandLine;
  EXPECT_EQ(Process().debug, c.debug) << c.commandLine;
  Process() = ProcessState{};
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SwitchesTest,
    ::testing::Values(SwitchCase{"", 0, 0, 0}, SwitchCase{"/s", 1, 0, 0},
                      SwitchCase{"/r", 0, 1, 0}, SwitchCase{"/RS", 1, 1, 0},
                      SwitchCase{"/sr", 1, 1, 0}, SwitchCase{"/DEBUG", 0, 0, 1},
                      SwitchCase{"x/debugy /s", 1, 0, 1}, SwitchCase{"-s r", 0, 0, 0}));

TEST(SwitchesTest, LowerCasesTheLineInPlace) {
  char line[] = "/S Foo";
  ParseSwitches(line);
  EXPECT_STREQ(line, "/s foo");
  Process() = ProcessState{};
}

}  // namespace
