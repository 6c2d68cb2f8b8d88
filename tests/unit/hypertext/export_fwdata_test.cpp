// fwdata export: the export forms of the entry the program shows for a key.
#include <gtest/gtest.h>

#include <string>

#include "hyperfile_test_files.h"
#include "hypertext/export_forms.h"
#include "test_support/run_command.h"
#include "test_support/temp_folder.h"

namespace {

using test_support::TempFolder;
using hypertext_test::WriteHyperFile;

using ToolRun = test_support::FwdataRun;

ToolRun Export(const std::string& args) { return test_support::RunFwdata("export " + args); }

class FwdataExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Host("HyprHerb.fwd");
    ASSERT_TRUE(WriteHyperFile(path_, ">ginseng\r\nSynonyms: \\HPanax_ginseng \r\nThe \\~root\\~.\r\n"
                                      ">aloe\nleaf\n"));
  }
  std::string File() const { return "'" + path_ + "' "; }
  TempFolder folder_;
  std::string path_;
};

TEST_F(FwdataExportTest, PrintsBothFormsOfTheRecordAsShown) {
  // The reader's record text (a blank before every LF, so CR LF lines end
  // in two blanks once the view turns the CR into one) with the title
  // upper-cased, as the view keeps it.
  const char* shown = "GINSENG  \nSynonyms: \\HPanax_ginseng   \nThe \\~root\\~.  \n  \n";
  ToolRun plain = Export("--plain " + File() + "Ginseng");
  ASSERT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out, PlainTextForm(shown));
  EXPECT_EQ(plain.out, "GINSENG  \r\nSynonyms: Panax ginseng   \r\nThe root.  \r\n  \r\n");
  ToolRun rtf = Export("--rtf " + File() + "ginseng");
  ASSERT_EQ(rtf.exitCode, 0);
  EXPECT_EQ(rtf.out, RichTextForm(shown));
}

TEST_F(FwdataExportTest, MissingRecordGivesTheFallbackText) {
  ToolRun run = Export("--plain " + File() + "comfrey");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "COMFREY \r\nData Not Available \r\n \r\n");
}

TEST_F(FwdataExportTest, UsageAndUnreadableFile) {
  EXPECT_EQ(Export(File() + "ginseng").exitCode, 2);
  EXPECT_EQ(Export("--plain " + File()).exitCode, 2);
  EXPECT_EQ(Export("--plain '" + folder_.Host("none.fwd") + "' ginseng").exitCode, 2);
}

}  // namespace
