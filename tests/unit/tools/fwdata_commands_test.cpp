// fwdata build, check and the media script, driven as the scripts drive
// them: exit statuses, "PLACE: PROBLEM" lines, and media files that are
// drawn once, kept while their line stays and removed when it goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content_fixture.h"
#include "base/dib.h"
#include "base/reporter.h"
#include "test_support/run_command.h"
#include "test_support/temp_folder.h"

namespace {
using test_support::ReadFile;
using test_support::RunCommand;
using test_support::TempFolder;
using test_support::WriteFileMakingFolders;
using tools_test::WriteFixture;

namespace fs = std::filesystem;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(FwdataCommands, BuildThenCheckPassOnTheFixture) {
  TempFolder content("fw_content"), install("fw_install");
  WriteFixture(content.host());
  int status = 0;
  std::string out = RunCommand(std::string(FWDATA_PATH) + " build " + Quote(content.host()) + " " + Quote(install.host()) +
                              " --no-media 2>/dev/null",
                          &status);
  EXPECT_EQ(status, 0) << out;
  out = RunCommand(std::string(FWDATA_PATH) + " check " + Quote(install.host()) + " --no-media 2>/dev/null", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out, "");
  // The content folder itself is checked by the content rules.
  out = RunCommand(std::string(FWDATA_PATH) + " check " + Quote(content.host()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 0) << out;
}

TEST(FwdataCommands, ProblemsArePrintedAtTheirPlaceAndFail) {
  TempFolder content("fw_content"), install("fw_install");
  WriteFixture(content.host(), {{"herbs/x.txt", "Name: X.Herb\n---\n"}});
  int status = 0;
  std::string out = RunCommand(std::string(FWDATA_PATH) + " build " + Quote(content.host()) + " " + Quote(install.host() + "/i") +
                              " --no-media 2>/dev/null",
                          &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("herbs/x.txt:1: name 'X.Herb': '.' is not allowed"), std::string::npos) << out;
  out = RunCommand(std::string(FWDATA_PATH) + " check " + Quote(content.host()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("herbs/x.txt: the required field Botanical is missing or empty"), std::string::npos) << out;
  out = RunCommand(std::string(FWDATA_PATH) + " check " + Quote(install.host()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(": no data folder: not an installation"), std::string::npos) << out;
}

// The media script on a list of one file of each kind.
class MediaScript : public testing::Test {
 protected:
  void SetUp() override {
    script_ = std::string(FERNWISE_SOURCE_DIR) + "/scripts/make-media";
    list_ = state_.host() + "/media.lst";
  }
  std::string Run() {
    int status = 0;
    std::string out = RunCommand("bash " + Quote(script_) + " " + Quote(list_) + " " + Quote(install_.host()) + " " +
                                Quote(state_.host()) + " 2>&1",
                            &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  int Depth(const std::string& rel) {
    PackedDib dib;
    CapturingReporter quiet;
    ScopedReporter scope(&quiet);
    if (!ReadBitmapFile((install_.host() + "/" + rel).c_str(), &dib)) return 0;
    DibLayout layout;
    return DibCheckLayout(dib.View(), &layout) ? layout.bitCount : -1;
  }
  std::string script_, list_;
  TempFolder install_{"fw_media"};
  TempFolder state_{"fw_mediastate"};
};

TEST_F(MediaScript, DrawsEachKindOnceAndKeepsItWhileItsLineStays) {
  const std::string lines =
      "plant|bitmap/aloe.bmp|seed=11|depth=8|habit=succulent|leaf=fleshy|leafcolour=#7FA35B|flower=tubular|flowercolour=#E8A33C\n"
      "part|bitmap/aloe2.bmp|seed=11|depth=24|kind=gel|colour=#D9E8C4|leaf=fleshy|flower=tubular|flowercolour=#E8A33C\n"
      "background|bkgnd/aloe.bmp|seed=11|depth=8|pattern=leaves|colour=#EEF4E6\n"
      "texture|bkgnd/blueston.bmp|seed=5|depth=8|name=Blue Stone\n"
      "label|labels/amber.bmp|seed=3|depth=8|top=0.6|bottom=0.8|text=white|colour=#A0602A|style=stripe\n"
      "sound|sound/aloe.wav|say=aloe\n";
  WriteFileMakingFolders(list_, lines);
  std::string out = Run();
  EXPECT_NE(out.find("6 drawn, 0 unchanged"), std::string::npos) << out;
  EXPECT_EQ(Depth("bitmap/aloe.bmp"), 8);
  EXPECT_EQ(Depth("bitmap/aloe2.bmp"), 24);
  EXPECT_EQ(Depth("bkgnd/aloe.bmp"), 8);
  EXPECT_EQ(Depth("bkgnd/blueston.bmp"), 8);
  EXPECT_EQ(Depth("labels/amber.bmp"), 8);
  EXPECT_EQ(ReadFile(install_.host() + "/sound/aloe.wav").substr(0, 4), "RIFF");
  std::string first = ReadFile(install_.host() + "/bitmap/aloe.bmp");

  out = Run();
  EXPECT_NE(out.find("0 drawn, 6 unchanged"), std::string::npos) << out;

  // One changed line draws one file; a line that went removes its file.
  std::string changed = lines;
  changed.replace(changed.find("seed=11|depth=8|habit"), 7, "seed=12");
  changed.erase(changed.find("sound|"));
  WriteFileMakingFolders(list_, changed);
  out = Run();
  EXPECT_NE(out.find("1 drawn, 4 unchanged, 1 removed"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(install_.host() + "/sound/aloe.wav"));
  EXPECT_NE(ReadFile(install_.host() + "/bitmap/aloe.bmp"), first);

  // Drawing is deterministic: the same line gives the same bytes.
  WriteFileMakingFolders(list_, lines);
  Run();
  EXPECT_EQ(ReadFile(install_.host() + "/bitmap/aloe.bmp"), first);
}
}  // namespace
