// Damaged annotation files: a sound pair of files with three notes, one of
// them cut short or with a header field flipped. The store reads what it
// soundly can, and either saves without touching another entry's note or,
// when it cannot tell which note is whose, saves nothing and changes no byte.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "annotation_test_support.h"
#include "annotations/annotation_store.h"
#include "annotations/memory_annotation_files.h"

namespace {

using annotest::Bytes;
using annotest::Le32;
using annotest::RecordFile;

constexpr char kFolder[] = "D:\\fern\\data\\LARKSPUR\\";
const std::string kKeys = std::string(kFolder) + "User.IDX";
const std::string kTexts = std::string(kFolder) + "User.FWD";
const std::string kOrphan = std::string(kFolder) + "User.OLD";
const char* const kNames[] = {"garlic", "ginseng", "aloe"};
const char kNone[] = "<none>";

using Damage = std::function<void(std::string& keys, std::string& texts)>;

Damage Cut(bool keyFile, std::size_t size) {
  return [=](std::string& k, std::string& t) { (keyFile ? k : t).resize(size); };
}
Damage Field(bool keyFile, std::size_t offset, std::uint32_t value) {
  return [=](std::string& k, std::string& t) { (keyFile ? k : t).replace(offset, 4, Le32(value)); };
}
Damage Flip(bool keyFile, std::size_t offset) {
  return [=](std::string& k, std::string& t) { (keyFile ? k : t)[offset] ^= 0x20; };
}

struct Case {
  const char* name;
  Damage damage;
  bool removeTexts;
  bool readOnly;
  std::vector<std::string> notes;  // Get of garlic, ginseng, aloe
  bool keptAside;                  // a new store puts the old text file aside as User.OLD
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kAll = {"one", "two", "three"};
const std::vector<std::string> kNoKeys = {kNone, kNone, kNone};
const std::vector<std::string> kEmpty = {"", "", ""};

std::vector<Case> Cases() {
  const std::size_t keysSize = 16 + 200 + 5;  // the last key is "aloe"
  return {
      {"sound files", nullptr, false, false, kAll, false},
      {"empty key file", Cut(true, 0), false, false, kNoKeys, true},
      {"key file cut inside its header", Cut(true, 10), false, true, kNoKeys, false},
      {"key file of its header only", Cut(true, 16), false, true, kNoKeys, false},
      {"key file cut inside the last key", Cut(true, keysSize - 3), false, false, {"one", "two", kNone}, false},
      {"key file cut inside its first record", Cut(true, 18), false, true, kNoKeys, false},
      {"key file magic flipped", Flip(true, 1), false, true, kNoKeys, false},
      {"key file tag flipped", Flip(true, 4), false, true, kNoKeys, false},
      {"key record size 0", Field(true, 8, 0), false, true, kNoKeys, false},
      {"key record size 1", Field(true, 8, 1), false, true, kNoKeys, false},
      {"key record size huge", Field(true, 8, 0x7FFFFFFF), false, true, kNoKeys, false},
      {"key record size negative", Field(true, 8, 0xFFFFFF9C), false, true, kNoKeys, false},
      {"key count negative", Field(true, 12, 0xFFFFFFFF), false, true, kNoKeys, false},
      {"key count past the file", Field(true, 12, 4), false, true, kNoKeys, false},
      {"key count huge", Field(true, 12, 0x7FFFFFFF), false, true, kNoKeys, false},
      {"key count short of the records", Field(true, 12, 2), false, false, {"one", "two", kNone}, false},
      {"key count 0", Field(true, 12, 0), false, false, kNoKeys, true},
      {"text file missing", nullptr, true, false, kEmpty, false},
      {"empty text file", Cut(false, 0), false, false, kEmpty, false},
      {"text file cut inside its header", Cut(false, 10), false, false, kEmpty, false},
      {"text file of its header only", Cut(false, 16), false, false, kEmpty, false},
      {"text file cut inside a note", Cut(false, 16 + 2048 + 2), false, false, {"one", "tw", ""}, false},
      {"text file magic flipped", Flip(false, 0), false, true, kAll, false},
      {"text file tag flipped", Flip(false, 7), false, true, kAll, false},
      {"text record size 0", Field(false, 8, 0), false, true, kAll, false},
      {"text record size 1", Field(false, 8, 1), false, true, kAll, false},
      {"text record size huge", Field(false, 8, 0x7FFFFFFF), false, true, kAll, false},
      {"text record size negative", Field(false, 8, 0x80000000), false, true, kAll, false},
      // Read at the header's stride, the third note is the second record.
      {"text record size doubled", Field(false, 8, 4096), false, false, {"one", "three", ""}, false},
      {"text count wrong", Field(false, 12, 0xFFFFFFFF), false, false, kAll, false},
  };
}

class AnnotationDamageTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string keys = RecordFile("INDX", 100, {"garlic", "ginseng", "aloe"});
    std::string texts = RecordFile("DATA", 2048, {"one", "two", "three"}, '#');
    if (GetParam().damage) GetParam().damage(keys, texts);
    files.files[kKeys] = keys;
    if (!GetParam().removeTexts) files.files[kTexts] = texts;
  }
  std::vector<std::string> Notes(AnnotationStore& store) {
    std::vector<std::string> out;
    for (const char* name : kNames) out.push_back(Bytes(store.Get(name)));
    return out;
  }
  MemoryAnnotationFiles files;
};

TEST_P(AnnotationDamageTest, ReadsWhatIsSoundAndSavesOnlyWhereItIsSafe) {
  const Case& c = GetParam();
  AnnotationStore store(kFolder, &files);
  EXPECT_EQ(store.IsReadOnly(), c.readOnly);
  const std::vector<std::string> before = Notes(store);
  EXPECT_EQ(before, c.notes);
  EXPECT_LE(store.TextRecordSize(), kNoteBufferSize);
  const auto bytes = files.files;

  if (c.readOnly) {
    EXPECT_EQ(store.Put("garlic", "changed"), 0);
    EXPECT_EQ(store.Put("cress", "new"), 0);
    EXPECT_EQ(files.files, bytes);
    return;
  }

  // A new key, then a change to the first note that can be found.
  ASSERT_EQ(store.Put("cress", "new"), 1);
  EXPECT_STREQ(store.Get("cress"), "new");
  int changed = -1;
  for (int i = 0; i < 3 && changed < 0; ++i)
    if (before[static_cast<std::size_t>(i)] != kNone && store.Get(kNames[i])) changed = i;
  if (changed >= 0) {
    ASSERT_EQ(store.Put(kNames[changed], "changed"), 1);
  }

  AnnotationStore again(kFolder, &files);
  EXPECT_FALSE(again.IsReadOnly());
  EXPECT_STREQ(again.Get("cress"), "new");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kNames[i]);
    const std::string after = Bytes(again.Get(kNames[i]));
    if (i == changed) {
      EXPECT_EQ(after, "changed");
      continue;
    }
    // A note is what it was; only a note that read empty, its text file
    // gone, may go with the old keys when a fresh store is made.
    const std::string& was = before[static_cast<std::size_t>(i)];
    if (!(after == was || (was.empty() && after == kNone))) ADD_FAILURE() << "was " << was << ", now " << after;
  }
  if (c.keptAside) {
    EXPECT_EQ(files.files[kOrphan], bytes.at(kTexts));
  } else {
    EXPECT_EQ(files.files.count(kOrphan), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnotationDamageTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
