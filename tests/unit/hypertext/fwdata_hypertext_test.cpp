// The data tool's hypertext commands, run as a separate program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "hyperfile_test_files.h"

namespace {

using hypertext_test::Scrambled;
using hypertext_test::TempFolder;
using hypertext_test::WriteBytes;
using hypertext_test::WriteHyperFile;

struct ToolRun {
  int exitCode = -1;
  std::string out;
};

ToolRun Fwdata(const std::string& args) {
  ToolRun run;
  std::string command = std::string(FWDATA_PATH) + " " + args + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.out.append(chunk, n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "<missing>";
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
  std::fclose(file);
  return bytes;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST(FwdataHypertextTest, ScrambleAndUnscrambleUseTheReadersOffset) {
  TempFolder folder;
  const std::string plain = ">comfrey\r\nUsed since antiquity.\n";
  ASSERT_TRUE(WriteBytes(folder.Host("plain.txt"), plain));
  ToolRun run = Fwdata("scramble " + Quoted(folder.Host("plain.txt")) + " " + Quoted(folder.Host("s.fwd")));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadBytes(folder.Host("s.fwd")), Scrambled(plain));
  run = Fwdata("unscramble " + Quoted(folder.Host("s.fwd")) + " " + Quoted(folder.Host("back.txt")));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadBytes(folder.Host("back.txt")), plain);
  EXPECT_EQ(Fwdata("scramble " + Quoted(folder.Host("none.txt")) + " x").exitCode, 1);
  EXPECT_EQ(Fwdata("scramble onlyone").exitCode, 2);
}

TEST(FwdataHypertextTest, RecordPrintsTheReadersText) {
  TempFolder folder;
  const std::string file = folder.Host("h.fwd");
  ASSERT_TRUE(WriteHyperFile(file, ">comfrey\nUsed since antiquity.\n>dandelion\nA weed.\n"));
  ToolRun run = Fwdata("record " + Quoted(file) + " comfrey");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "comfrey \nUsed since antiquity. \n  \n");
  run = Fwdata("record " + Quoted(file) + " ginseng");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "ginseng \nData Not Available \n \n");
  run = Fwdata("record --no-fallback " + Quoted(file) + " ginseng");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Fwdata("record " + Quoted(folder.Host("none.fwd")) + " aloe").exitCode, 2);
  EXPECT_EQ(Fwdata("record " + Quoted(file)).exitCode, 2);
}

TEST(FwdataHypertextTest, MediaListsPictureThenSoundCandidates) {
  ToolRun run = Fwdata("media 'Ginkgo Biloba'");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "ginkgo_b.bmp\nbiloba.bmp\nbilobb.bmp\n"
            "ginkgo_b.wav\nbiloba.wav\nbilobb.wav\n");
  run = Fwdata("media Aloe");
  EXPECT_EQ(run.out, "aloe.bmp\naloe.wav\n");
}

}  // namespace
