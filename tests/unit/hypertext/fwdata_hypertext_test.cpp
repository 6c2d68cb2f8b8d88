// The data tool's hypertext commands, run as a separate program.
#include <gtest/gtest.h>

#include <string>

#include "hyperfile_test_files.h"
#include "test_support/run_command.h"
#include "test_support/temp_folder.h"

namespace {

using hypertext_test::Scrambled;
using hypertext_test::WriteHyperFile;
using test_support::FwdataRun;
using test_support::ReadFile;
using test_support::RunFwdata;
using test_support::TempFolder;
using test_support::WriteFile;

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST(FwdataHypertextTest, ScrambleAndUnscrambleUseTheReadersOffset) {
  TempFolder folder;
  const std::string plain = ">comfrey\r\nUsed since antiquity.\n";
  ASSERT_TRUE(WriteFile(folder.Host("plain.txt"), plain));
  FwdataRun run = RunFwdata("scramble " + Quoted(folder.Host("plain.txt")) + " " + Quoted(folder.Host("s.fwd")));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFile(folder.Host("s.fwd")), Scrambled(plain));
  run = RunFwdata("unscramble " + Quoted(folder.Host("s.fwd")) + " " + Quoted(folder.Host("back.txt")));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFile(folder.Host("back.txt")), plain);
  EXPECT_EQ(RunFwdata("scramble " + Quoted(folder.Host("none.txt")) + " x").exitCode, 1);
  EXPECT_EQ(RunFwdata("scramble onlyone").exitCode, 2);
}

TEST(FwdataHypertextTest, RecordPrintsTheReadersText) {
  TempFolder folder;
  const std::string file = folder.Host("h.fwd");
  ASSERT_TRUE(WriteHyperFile(file, ">comfrey\nUsed since antiquity.\n>dandelion\nA weed.\n"));
  FwdataRun run = RunFwdata("record " + Quoted(file) + " comfrey");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "comfrey \nUsed since antiquity. \n  \n");
  run = RunFwdata("record " + Quoted(file) + " ginseng");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "ginseng \nData Not Available \n \n");
  run = RunFwdata("record --no-fallback " + Quoted(file) + " ginseng");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(RunFwdata("record " + Quoted(folder.Host("none.fwd")) + " aloe").exitCode, 2);
  EXPECT_EQ(RunFwdata("record " + Quoted(file)).exitCode, 2);
}

TEST(FwdataHypertextTest, MediaListsPictureThenSoundCandidates) {
  FwdataRun run = RunFwdata("media 'Ginkgo Biloba'");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "ginkgo_b.bmp\nbiloba.bmp\nbilobb.bmp\n"
            "ginkgo_b.wav\nbiloba.wav\nbilobb.wav\n");
  run = RunFwdata("media Aloe");
  EXPECT_EQ(run.out, "aloe.bmp\naloe.wav\n");
}

}  // namespace
