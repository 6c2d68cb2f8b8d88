// The program's bar: its buttons in order, the optional ones only when
// their conditions hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_bar.h"

namespace {

std::vector<unsigned> Ids(const ProgramBarConditions& c, int max = kProgramBarButtons) {
  ProgramBarButton out[kProgramBarButtons];
  int n = ProgramBarButtons(c, out, max);
  std::vector<unsigned> ids;
  for (int i = 0; i < n; ++i) ids.push_back(out[i].commandId);
  return ids;
}

struct ConditionCase {
  const char* name;
  ProgramBarConditions conditions;
  std::vector<unsigned> ids;
};

class ProgramBarTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ProgramBarTest, CarriesTheButtonsWhoseConditionsHold) {
  EXPECT_EQ(Ids(GetParam().conditions), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ProgramBarTest,
    ::testing::Values(
        ConditionCase{"NothingOptional", {0, 0, 0}, {1001, 1003, 1004, 1007, 1008, 1010, 1011}},
        ConditionCase{"Everything", {1, 1, 1},
                      {1001, 1003, 1004, 1009, 1005, 1006, 1007, 1008, 1010, 1011}},
        ConditionCase{"MailOnly", {1, 0, 0}, {1001, 1003, 1004, 1009, 1007, 1008, 1010, 1011}},
        ConditionCase{"MovieOnly", {0, 1, 0}, {1001, 1003, 1004, 1005, 1007, 1008, 1010, 1011}},
        ConditionCase{"WebOnly", {0, 0, 1}, {1001, 1003, 1004, 1006, 1007, 1008, 1010, 1011}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramBarTest, GlyphsAndPromptsGoWithTheirCommands) {
  ProgramBarButton out[kProgramBarButtons];
  int n = ProgramBarButtons({1, 1, 1}, out, kProgramBarButtons);
  ASSERT_EQ(n, 10);
  EXPECT_STREQ(out[0].bitmap, "IDB_COPY");
  EXPECT_STREQ(out[0].prompt, "Copy hyperwindow contents");
  EXPECT_STREQ(out[3].bitmap, "IDB_MAPI");
  EXPECT_STREQ(out[3].prompt, "Send Mail");
  EXPECT_STREQ(out[5].bitmap, "IDB_HTTP");
  EXPECT_STREQ(out[5].prompt, "Go to Halvorn Internet Site");
  EXPECT_STREQ(out[9].bitmap, "IDB_EXIT");
  EXPECT_STREQ(out[9].prompt, "Exit program");
  // Every prompt fits a button's 31 characters.
  for (int i = 0; i < n; ++i) EXPECT_LE(std::string(out[i].prompt).size(), 31u) << i;
}

TEST(ProgramBarTest, StopsAtTheRoomGiven) {
  EXPECT_EQ(Ids({1, 1, 1}, 3), (std::vector<unsigned>{1001, 1003, 1004}));
  EXPECT_TRUE(Ids({1, 1, 1}, 0).empty());
  EXPECT_EQ(ProgramBarButtons({}, nullptr, 5), 0);
}

TEST(ProgramBarTest, IntroMovieLiesInTheMovieFolderWhenItFits) {
  char path[32];
  ASSERT_EQ(IntroMoviePath("C:\\FW\\AVI\\", path, sizeof path), 1);
  EXPECT_STREQ(path, "C:\\FW\\AVI\\RIZUVED2.AVI");
  // One byte short of the name and its zero: nothing to play.
  char tight[sizeof "C:\\AVI\\RIZUVED2.AVI" - 1];
  EXPECT_EQ(IntroMoviePath("C:\\AVI\\", tight, sizeof tight), 0);
}

}  // namespace
