#include "hypertext/media_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hyperfile_test_files.h"
#include "base/path_util.h"

namespace {

using hypertext_test::GlobalsGuard;
using test_support::TempFolder;
using test_support::WriteFile;

std::vector<std::string> Names(const char* entry, const char* extension) {
  MediaNames names;
  int count = MakeMediaNames(entry, extension, &names);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(names.names[i]);
  EXPECT_EQ(count, names.count);
  return out;
}

struct NameCase {
  const char* name;
  const char* entry;
  const char* extension;
  std::vector<std::string> expected;
};

class MediaNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MediaNamesTest, CandidatesInTheOrderTried) {
  const NameCase& c = GetParam();
  EXPECT_EQ(Names(c.entry, c.extension), c.expected);
}

// Check letters: the signed byte sum of the normalised name from its second
// character, s, gives 'a' + ((s - 97) mod 26). echinacea_purpurea sums to
// 0xFF (s = -1, letter 'g'); ginkgo_biloba to 0xE0 (s = -32, 'b').
INSTANTIATE_TEST_SUITE_P(
    Rules, MediaNamesTest,
    ::testing::Values(
        NameCase{"Aloe", "Aloe", ".bmp", {"aloe.bmp"}},
        NameCase{"EightCharacters", "Feverfew", ".bmp", {"feverfew.bmp"}},
        NameCase{"EchinaceaPurpurea", "Echinacea Purpurea", ".bmp",
                 {"echinace.bmp", "purpurea.bmp", "purpureg.bmp"}},
        NameCase{"GinkgoBiloba", "Ginkgo Biloba", ".bmp",
                 {"ginkgo_b.bmp", "biloba.bmp", "bilobb.bmp"}},
        NameCase{"SoundUsesWavForEveryRule", "Ginkgo Biloba", ".wav",
                 {"ginkgo_b.wav", "biloba.wav", "bilobb.wav"}},
        NameCase{"CaseAndBlanksDoNotMatter", "GINKGO_BILOBA", ".bmp",
                 {"ginkgo_b.bmp", "biloba.bmp", "bilobb.bmp"}},
        NameCase{"NoUnderscoreTakesTheLastEight", "valerianaofficinalis", ".bmp",
                 {"valerian.bmp", "icinalis.bmp", "icinaliz.bmp"}},
        NameCase{"NineCharacters", "valerians", ".bmp",
                 {"valerian.bmp", "alerians.bmp", "aleriani.bmp"}},
        NameCase{"OnlyTheFirstUnderscoreCounts", "Panax ginseng root", ".bmp",
                 {"panax_gi.bmp", "ginseng_.bmp", "ginsengc.bmp"}},
        // The check letter 'l' equals the base's last character, so the
        // character written is 'l' + 'l' - 96 = 'x'.
        NameCase{"CheckLetterAlreadyLast", "wild chamomilp", ".bmp",
                 {"wild_cha.bmp", "chamomil.bmp", "chamomix.bmp"}},
        // 0xE9 counts as -23 in the sum.
        NameCase{"HighBytesCountSigned", "caf\xE9 latte extra", ".bmp",
                 {"caf\xE9_lat.bmp", "latte_ex.bmp", "latte_eb.bmp"}},
        // Nothing follows the underscore: rules B and C have no base.
        NameCase{"NothingAfterTheUnderscore", "Passiflora ", ".bmp", {"passiflo.bmp"}},
        NameCase{"EmptyName", "", ".bmp", {}},
        NameCase{"NoName", nullptr, ".bmp", {}},
        NameCase{"ExtensionTooLong", "Aloe", ".jpeg2", {}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(MediaCheckLetterTest, MatchesTheWorkedSums) {
  EXPECT_EQ(MediaCheckLetter("Echinacea Purpurea"), 'g');
  EXPECT_EQ(MediaCheckLetter("echinacea_purpurea"), 'g');
  EXPECT_EQ(MediaCheckLetter("Ginkgo Biloba"), 'b');
  // One character: the sum is 0, (0 - 97) mod 26 = 7.
  EXPECT_EQ(MediaCheckLetter("x"), 'h');
  EXPECT_EQ(MediaCheckLetter(""), 'h');
  EXPECT_EQ(MediaCheckLetter(nullptr), 'h');
}

class MediaLookupTest : public GlobalsGuard {
 protected:
  void SetUp() override {
    GlobalsGuard::SetUp();
    pictures_ = folder_.MakeFolder("bitmap");
    sounds_ = folder_.MakeFolder("sound");
    picturesProgram_ = folder_.Program("bitmap/");
    CopyText(TheSettings().soundFolder, sizeof TheSettings().soundFolder,
             folder_.Program("sound/").c_str());
  }
  void Touch(const std::string& folder, const char* name) {
    ASSERT_TRUE(WriteFile(folder + "/" + name, "BM"));
  }
  TempFolder folder_;
  std::string pictures_, sounds_, picturesProgram_;
};

TEST_F(MediaLookupTest, FirstExistingCandidateIsTheAnswer) {
  EXPECT_EQ(PicturePath("Echinacea Purpurea", picturesProgram_.c_str()), nullptr);
  Touch(pictures_, "purpureg.bmp");
  const char* found = PicturePath("Echinacea Purpurea", picturesProgram_.c_str());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::string(found), picturesProgram_ + "purpureg.bmp");
  Touch(pictures_, "purpurea.bmp");
  EXPECT_EQ(std::string(PicturePath("Echinacea Purpurea", picturesProgram_.c_str())),
            picturesProgram_ + "purpurea.bmp");
  Touch(pictures_, "echinace.bmp");
  EXPECT_EQ(std::string(PicturePath("echinacea purpurea", picturesProgram_.c_str())),
            picturesProgram_ + "echinace.bmp");
}

TEST_F(MediaLookupTest, NoFolderOrNoNameGivesNone) {
  Touch(pictures_, "aloe.bmp");
  EXPECT_NE(PicturePath("Aloe", picturesProgram_.c_str()), nullptr);
  EXPECT_EQ(PicturePath("Aloe", ""), nullptr);
  EXPECT_EQ(PicturePath("Aloe", nullptr), nullptr);
  EXPECT_EQ(PicturePath("", picturesProgram_.c_str()), nullptr);
  EXPECT_EQ(PicturePath(nullptr, picturesProgram_.c_str()), nullptr);
}

TEST_F(MediaLookupTest, SoundsAreLookedForInTheSoundFolder) {
  Touch(sounds_, "biloba.wav");
  Touch(pictures_, "biloba.bmp");
  const char* sound = SoundPath("Ginkgo Biloba");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(std::string(sound), folder_.Program("sound/") + "biloba.wav");
  EXPECT_EQ(SoundPath("Aloe"), nullptr);
}

TEST_F(MediaLookupTest, EachLookupKindKeepsItsOwnResult) {
  Touch(pictures_, "aloe.bmp");
  Touch(sounds_, "aloe.wav");
  const char* picture = PicturePath("Aloe", picturesProgram_.c_str());
  const char* sound = SoundPath("Aloe");
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(std::string(picture), picturesProgram_ + "aloe.bmp");
  const char* part = PartUsedPath(picture);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(std::string(picture), picturesProgram_ + "aloe.bmp");
  EXPECT_EQ(std::string(part), picturesProgram_ + "aloe2.BMP");
}

TEST_F(MediaLookupTest, NamesWithAFolderPartAreNotLookedFor) {
  folder_.MakeFolder("bitmap/sub");
  Touch(pictures_ + "/sub", "x.bmp");
  EXPECT_EQ(PicturePath("sub\\x", picturesProgram_.c_str()), nullptr);
  EXPECT_EQ(PicturePath("sub/x", picturesProgram_.c_str()), nullptr);
}

struct PartCase {
  const char* plant;
  const char* expected;  // nullptr: none
};

class PartUsedTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartUsedTest, DerivesThePartUsedPicture) {
  const PartCase& c = GetParam();
  const char* part = PartUsedPath(c.plant);
  if (!c.expected) {
    EXPECT_EQ(part, nullptr);
  } else {
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PartUsedTest,
    ::testing::Values(PartCase{"C:\\fw\\bitmap\\aloe.bmp", "C:\\fw\\bitmap\\aloe2.BMP"},
                      PartCase{"C:\\fw\\bitmap\\echinace.bmp", "C:\\fw\\bitmap\\echinac2.bmp"},
                      PartCase{"C:\\fw\\bitmap\\biloba.bmp", "C:\\fw\\bitmap\\biloba2.BMP"},
                      PartCase{"C:\\fw\\bitmap\\ginkgob.bmp", "C:\\fw\\bitmap\\ginkgo2.bmp"},
                      PartCase{"aloe.bmp", "aloe2.BMP"},
                      PartCase{"echinace.bmp", "echinac2.bmp"},
                      PartCase{"\\.bmp", "\\2.BMP"},
                      // A dot in a folder name leads the rule astray; the
                      // program's folders have none.
                      PartCase{"C:\\my.dir\\aloe.bmp", "C:\\my2.BMP"},
                      PartCase{"C:\\fw\\bitmap\\aloe", nullptr},
                      PartCase{"", nullptr},
                      PartCase{nullptr, nullptr}));

TEST(PartUsedBufferTest, ResultThatDoesNotFitIsNone) {
  char small[10];
  EXPECT_EQ(MakePartUsedPath("abc.bmp", small, sizeof small), 1);
  EXPECT_STREQ(small, "abc2.BMP");
  EXPECT_EQ(MakePartUsedPath("abcd.bmp", small, sizeof small), 1);
  EXPECT_STREQ(small, "abcd2.BMP");
  EXPECT_EQ(MakePartUsedPath("abcde.bmp", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(MakePartUsedPath("abcdefgh.bmp", small, sizeof small), 0);
  std::string longPath(300, 'a');
  EXPECT_EQ(PartUsedPath((longPath + "\\aloe.bmp").c_str()), nullptr);
}

}  // namespace
