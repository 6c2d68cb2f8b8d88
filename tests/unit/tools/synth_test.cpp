// The generated limit installation: it is at the limits it promises, the
// program's readers take it, and the check reports only its one deliberate
// excess (an entry with more hyperwords than the view records).
#include <gtest/gtest.h>

#include "content/install_check.h"
#include "content/install_view.h"
#include "content/synth_install.h"
#include "content_fixture.h"
#include "hypertext/hyperfile.h"

namespace {
using test_support::TempFolder;
using tools_test::HasProblem;
using tools_test::Listing;

TEST(SynthInstall, IsAtTheLimitsAndChecksCleanButForItsCrowdedEntry) {
  TempFolder out("fw_synth");
  SynthSizes sizes;
  Problems made;
  ASSERT_TRUE(WriteSynthInstallation(out.host(), sizes, &made)) << Listing(made);

  TableView herb, region;
  Problems p;
  LoadTableView(out.host() + "/data/LARKSPUR/herbid.fwd", "herbid.fwd", 0, &herb, &p);
  LoadTableView(out.host() + "/data/LARKSPUR/regid.fwd", "regid.fwd", 0, &region, &p);
  EXPECT_EQ(p.Count(Severity::Error), 0) << Listing(p);
  EXPECT_TRUE(herb.binary);
  EXPECT_EQ(herb.Rows(), 65535);
  EXPECT_EQ(herb.keys[298], herb.keys[0]);  // a record of 299 rows
  EXPECT_NE(herb.keys[299], herb.keys[0]);
  EXPECT_FALSE(region.binary);
  EXPECT_EQ(region.Rows(), 15499);

  static HyperFile reader;
  ASSERT_TRUE(reader.OpenPath((out.host() + "/data/HyprHerb.fwd").c_str()));
  EXPECT_EQ(reader.RecordCount(), 4000);
  std::string bytes = test_support::ReadFile(out.host() + "/data/HyprHerb.fwd");
  EXPECT_LE(bytes.size(), HyperFile::kReadLimit);
  EXPECT_GT(bytes.size(), HyperFile::kReadLimit - 100);

  Problems problems;
  InstallCheckOptions options;
  options.install = out.host();
  options.media = 0;
  CheckInstallation(options, &problems);
  EXPECT_EQ(problems.Count(Severity::Error), 1) << Listing(problems);
  EXPECT_TRUE(HasProblem(problems, Severity::Error, "data/HyprHerb.fwd", "record 'herb 0001': 255 hyperwords")) << Listing(problems);
  EXPECT_TRUE(HasProblem(problems, Severity::Warning, "data/LARKSPUR/regid.fwd", "in text form"));
}

TEST(SynthInstall, LongTablesJoinAtRecordBoundaries) {
  std::vector<std::string> rows;
  for (int i = 0; i < 20000; ++i) rows.push_back("Name " + std::to_string(i / 7) + "," + std::to_string(i % 7));
  std::string binary;
  Problems problems;
  ASSERT_TRUE(LongTableBinaryForm("Name,Value", rows, 0, "long.fwd", &binary, &problems)) << Listing(problems);
  TempFolder temp("fw_long");
  test_support::WriteFileMakingFolders(temp.host() + "/long.fwd", binary);
  TableView view;
  LoadTableView(temp.host() + "/long.fwd", "long.fwd", 0, &view, &problems);
  EXPECT_EQ(problems.All().size(), 0u) << Listing(problems);
  ASSERT_EQ(view.Rows(), 20000);
  for (int i : {0, 15497, 15498, 15499, 19999}) {
    EXPECT_EQ(view.keys[static_cast<std::size_t>(i)], "Name " + std::to_string(i / 7)) << i;
    EXPECT_EQ(view.values[static_cast<std::size_t>(i)][0], i % 7) << i;
  }
}
}  // namespace
