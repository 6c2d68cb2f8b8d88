// fwdata build, check and the media script, driven as the scripts drive
// them: exit statuses, "PLACE: PROBLEM" lines, and media files that are
// drawn once, kept while their line stays and removed when it goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "content_fixture.h"
#include "shell/dib.h"
#include "shell/reporter.h"

namespace {
using tools_test::ReadText;
using tools_test::TempFolder;
using tools_test::WriteFixture;
using tools_test::WriteText;

namespace fs = std::filesystem;

// Runs a shell command; its standard output, and its exit status in status.
std::string Shell(const std::string& command, int* status) {
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) {
    *status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  int raw = pclose(p);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(FwdataCommands, BuildThenCheckPassOnTheFixture) {
  TempFolder content("fw_content"), install("fw_install");
  WriteFixture(content.Path());
  int status = 0;
  std::string out = Shell(std::string(FWDATA_PATH) + " build " + Quote(content.Path()) + " " + Quote(install.Path()) +
                              " --no-media 2>/dev/null",
                          &status);
  EXPECT_EQ(status, 0) << out;
  out = Shell(std::string(FWDATA_PATH) + " check " + Quote(install.Path()) + " --no-media 2>/dev/null", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out, "");
  // The content folder itself is checked by the content rules.
  out = Shell(std::string(FWDATA_PATH) + " check " + Quote(content.Path()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 0) << out;
}

TEST(FwdataCommands, ProblemsArePrintedAtTheirPlaceAndFail) {
  TempFolder content("fw_content"), install("fw_install");
  WriteFixture(content.Path(), {{"herbs/x.txt", "Name: X.Herb\n---\n"}});
  int status = 0;
  std::string out = Shell(std::string(FWDATA_PATH) + " build " + Quote(content.Path()) + " " + Quote(install.Path() + "/i") +
                              " --no-media 2>/dev/null",
                          &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("herbs/x.txt:1: name 'X.Herb': '.' is not allowed"), std::string::npos) << out;
  out = Shell(std::string(FWDATA_PATH) + " check " + Quote(content.Path()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("herbs/x.txt: the required field Botanical is missing or empty"), std::string::npos) << out;
  out = Shell(std::string(FWDATA_PATH) + " check " + Quote(install.Path()) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(": no data folder: not an installation"), std::string::npos) << out;
}

// The media script on a list of one file of each kind.
class MediaScript : public testing::Test {
 protected:
  void SetUp() override {
    script_ = std::string(FERNWISE_SOURCE_DIR) + "/scripts/make-media";
    list_ = state_.Path() + "/media.lst";
  }
  std::string Run() {
    int status = 0;
    std::string out = Shell("bash " + Quote(script_) + " " + Quote(list_) + " " + Quote(install_.Path()) + " " +
                                Quote(state_.Path()) + " 2>&1",
                            &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  int Depth(const std::string& rel) {
    PackedDib dib;
    CapturingReporter quiet;
    ScopedReporter scope(&quiet);
    if (!ReadBitmapFile((install_.Path() + "/" + rel).c_str(), &dib)) return 0;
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
  WriteText(list_, lines);
  std::string out = Run();
  EXPECT_NE(out.find("6 drawn, 0 unchanged"), std::string::npos) << out;
  EXPECT_EQ(Depth("bitmap/aloe.bmp"), 8);
  EXPECT_EQ(Depth("bitmap/aloe2.bmp"), 24);
  EXPECT_EQ(Depth("bkgnd/aloe.bmp"), 8);
  EXPECT_EQ(Depth("bkgnd/blueston.bmp"), 8);
  EXPECT_EQ(Depth("labels/amber.bmp"), 8);
  EXPECT_EQ(ReadText(install_.Path() + "/sound/aloe.wav").substr(0, 4), "RIFF");
  std::string first = ReadText(install_.Path() + "/bitmap/aloe.bmp");

  out = Run();
  EXPECT_NE(out.find("0 drawn, 6 unchanged"), std::string::npos) << out;

  // One changed line draws one file; a line that went removes its file.
  std::string changed = lines;
  changed.replace(changed.find("seed=11|depth=8|habit"), 7, "seed=12");
  changed.erase(changed.find("sound|"));
  WriteText(list_, changed);
  out = Run();
  EXPECT_NE(out.find("1 drawn, 4 unchanged, 1 removed"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(install_.Path() + "/sound/aloe.wav"));
  EXPECT_NE(ReadText(install_.Path() + "/bitmap/aloe.bmp"), first);

  // Drawing is deterministic: the same line gives the same bytes.
  WriteText(list_, lines);
  Run();
  EXPECT_EQ(ReadText(install_.Path() + "/bitmap/aloe.bmp"), first);
}
}  // namespace
