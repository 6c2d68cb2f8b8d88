#include "base/association.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/memory_store.h"
#include "base/view_file.h"
#include "test_support/temp_folder.h"

namespace {

struct Key {
  const char* path;
  const char* value;  // the unnamed value
};

struct FindCase {
  const char* what;
  std::vector<Key> keys;
  int nameOnly;
  int preferPlay;
  const char* expected;
};

class FindAssociationTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindAssociationTest, FollowsTheClassesRoot) {
  const FindCase& c = GetParam();
  MemoryStore store;
  for (const Key& k : c.keys) store.Set(StoreRoot::Classes, k.path, "", k.value);
  EXPECT_EQ(FindAssociation(store, ".txt", c.nameOnly, c.preferPlay), c.expected) << c.what;
}

const std::vector<Key> kOpenOnly = {{".txt", "txtfile"}, {"txtfile\\shell\\open\\command", "C:\\WINDOWS\\NOTEPAD.EXE %1"}};
const std::vector<Key> kPlayAndOpen = {{".txt", "txtfile"},
                                       {"txtfile\\shell\\play\\command", "C:\\APPS\\PLAYER.EXE /play %1"},
                                       {"txtfile\\shell\\open\\command", "C:\\APPS\\EDIT.EXE %1"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, FindAssociationTest,
    ::testing::Values(
        FindCase{"no extension key", {{"txtfile\\shell\\open\\command", "X.EXE %1"}}, 0, 0, ""},
        FindCase{"an empty file type", {{".txt", ""}, {"\\shell\\open\\command", "X.EXE %1"}}, 0, 0, ""},
        FindCase{"the open command as stored", kOpenOnly, 0, 0, "C:\\WINDOWS\\NOTEPAD.EXE %1"},
        FindCase{"the program's name", kOpenOnly, 1, 0, "NOTEPAD.EXE"},
        FindCase{"only an open command, with prefer play", kOpenOnly, 0, 1, "C:\\WINDOWS\\NOTEPAD.EXE %1"},
        FindCase{"play preferred", kPlayAndOpen, 0, 1, "C:\\APPS\\PLAYER.EXE /play %1"},
        FindCase{"play not asked for", kPlayAndOpen, 0, 0, "C:\\APPS\\EDIT.EXE %1"},
        FindCase{"the play command's name", kPlayAndOpen, 1, 1, "PLAYER.EXE"},
        FindCase{"an empty play command gives way to open",
                 {{".txt", "t"}, {"t\\shell\\play\\command", ""}, {"t\\shell\\open\\command", "E.EXE %1"}}, 0, 1,
                 "E.EXE %1"},
        FindCase{"an empty open command hides the server",
                 {{".txt", "t"}, {"t\\shell\\open\\command", ""}, {"t\\Protocol\\StdFileEditing\\server", "S.EXE"}},
                 0, 0, ""},
        FindCase{"the server without an open key",
                 {{".txt", "t"}, {"t\\Protocol\\StdFileEditing\\server", "C:\\OLE\\SERVER.EXE"}}, 0, 0,
                 "C:\\OLE\\SERVER.EXE"},
        FindCase{"the server's name", {{".txt", "t"}, {"t\\Protocol\\StdFileEditing\\server", "\"C:\\OLE\\S.EXE\""}},
                 1, 0, "S.EXE"},
        FindCase{"an empty server entry", {{".txt", "t"}, {"t\\Protocol\\StdFileEditing\\server", ""}}, 0, 0, ""},
        FindCase{"a file type without commands", {{".txt", "t"}}, 1, 1, ""},
        FindCase{"a quoted path with a blank: the part up to the blank",
                 {{".txt", "t"}, {"t\\shell\\open\\command", "\"C:\\Program Files\\View It\\VIEW.EXE\" \"%1\""}}, 1, 0,
                 "Program"},
        FindCase{"a quoted path: the name inside the quotes",
                 {{".txt", "t"}, {"t\\shell\\open\\command", "\"C:\\windows\\system32\\notepad.exe\" \"%1\""}}, 1, 0,
                 "notepad.exe"},
        FindCase{"a quoted play command keeps its quote: no name",
                 {{".txt", "t"}, {"t\\shell\\play\\command", "\"C:\\P\\PLAY.EXE\" %1"}}, 1, 1, ""},
        FindCase{"names compare without case",
                 {{".TXT", "TxtFile"}, {"txtfile\\SHELL\\Open\\Command", "C:\\A\\B.EXE"}}, 1, 0, "B.EXE"}));

TEST(FindAssociation, TakesTheFirstValueOfACommandKeyWhateverItsName) {
  MemoryStore store;
  store.Set(StoreRoot::Classes, ".bmp", "", "Paint.Picture");
  store.Set(StoreRoot::Classes, "Paint.Picture\\shell\\open\\command", "cmd", "C:\\PAINT\\PBRUSH.EXE %1");
  EXPECT_EQ(FindAssociation(store, ".bmp", 1, 0), "PBRUSH.EXE");
  // The extension's own value must be the unnamed one.
  MemoryStore named;
  named.Set(StoreRoot::Classes, ".bmp", "type", "Paint.Picture");
  named.Set(StoreRoot::Classes, "Paint.Picture\\shell\\open\\command", "", "C:\\PAINT\\PBRUSH.EXE %1");
  EXPECT_EQ(FindAssociation(named, ".bmp", 1, 0), "");
}

TEST(FindAssociation, LooksInTheClassesRootOnly) {
  MemoryStore store;
  store.Set(StoreRoot::User, ".txt", "", "txtfile");
  store.Set(StoreRoot::User, "txtfile\\shell\\open\\command", "", "N.EXE %1");
  EXPECT_EQ(FindAssociation(store, ".txt", 0, 0), "");
  EXPECT_EQ(FindAssociation(store, "", 0, 0), "");
  EXPECT_EQ(FindAssociation(store, nullptr, 0, 0), "");
}

struct NameCase {
  const char* command;
  int dropQuote;
  const char* name;
};

TEST(AssociationProgramName, EndsAtTheFirstStopCharacter) {
  const NameCase cases[] = {
      {"C:\\WINDOWS\\NOTEPAD.EXE %1", 1, "NOTEPAD.EXE"},
      {"C:\\APPS\\VIEW.EXE", 1, "VIEW.EXE"},
      {"VIEW.EXE", 1, "VIEW.EXE"},
      {"C:\\APPS\\VIEW.EXE/p", 1, "VIEW.EXE"},
      {"C:\\APPS\\VIEW.EXE%1", 1, "VIEW.EXE"},
      {"\"C:\\APPS\\VIEW.EXE\" %1", 1, "VIEW.EXE"},
      {"\"C:\\APPS\\VIEW.EXE\" %1", 0, ""},
      {"\"C:\\My Apps\\VIEW.EXE\" %1", 1, "My"},
      // A backslash after the stop character does not move the start.
      {"C:\\A\\B.EXE /d:C:\\X\\Y", 1, "B.EXE"},
      {"", 1, ""},
  };
  for (const NameCase& c : cases) EXPECT_EQ(AssociationProgramName(c.command, c.dropQuote), c.name) << c.command;
}

struct LineCase {
  const char* command;
  const char* argument;
  const char* line;
};

TEST(AssociationCommandLine, PutsTheArgumentInPlaceOfTheFirstPlaceholderQuoted) {
  const LineCase cases[] = {
      {"C:\\WINDOWS\\NOTEPAD.EXE %1", "C:\\TEMP\\FWT1.TMP", "C:\\WINDOWS\\NOTEPAD.EXE \"C:\\TEMP\\FWT1.TMP\""},
      {"C:\\APPS\\VIEW.EXE", "C:\\T\\A.TMP", "C:\\APPS\\VIEW.EXE \"C:\\T\\A.TMP\""},
      {"C:\\APPS\\VIEW.EXE %L", "C:\\T\\A.TMP", "C:\\APPS\\VIEW.EXE \"C:\\T\\A.TMP\""},
      {"C:\\APPS\\VIEW.EXE /v %1 %2", "C:\\T\\A.TMP", "C:\\APPS\\VIEW.EXE /v \"C:\\T\\A.TMP\" %2"},
      {"C:\\APPS\\VIEW.EXE %1 /x", "C:\\users\\my name\\Temp\\FWT2.tmp",
       "C:\\APPS\\VIEW.EXE \"C:\\users\\my name\\Temp\\FWT2.tmp\" /x"},
      // Already in quotes: the argument goes in as it is.
      {"\"C:\\Program Files\\V\\V.EXE\" \"%1\"", "C:\\my dir\\A.TMP", "\"C:\\Program Files\\V\\V.EXE\" \"C:\\my dir\\A.TMP\""},
      {"\"C:\\V.EXE\" %1", "http://www.example.org/", "\"C:\\V.EXE\" \"http://www.example.org/\""},
      // A lone '%' at the end is the placeholder.
      {"C:\\V.EXE %", "A", "C:\\V.EXE \"A\""},
      {"C:\\V.EXE %1", "", "C:\\V.EXE \"\""},
  };
  for (const LineCase& c : cases) {
    std::string line;
    ASSERT_EQ(AssociationCommandLine(c.command, c.argument, &line), 1) << c.command;
    EXPECT_EQ(line, c.line) << c.command;
  }
}

TEST(AssociationCommandLine, RefusesAnArgumentWithADoubleQuoteAndAMissingCommand) {
  std::string line = "kept";
  EXPECT_EQ(AssociationCommandLine("C:\\V.EXE %1", "C:\\a\" /evil \"b", &line), 0);
  EXPECT_EQ(AssociationCommandLine("\"C:\\V.EXE\" \"%1\"", "a\"b", &line), 0);
  EXPECT_EQ(AssociationCommandLine("", "A", &line), 0);
  EXPECT_EQ(AssociationCommandLine(nullptr, "A", &line), 0);
  EXPECT_EQ(line, "kept");
}

TEST(WriteWholeFile, WritesExactlyTheBytesAndReplacesTheFile) {
  test_support::TempFolder folder;
  const std::string path = folder.Program("FWT1.tmp");
  ASSERT_TRUE(test_support::WriteFile(folder.Host("FWT1.tmp"), "an older and longer text"));
  const std::string text = "Aloe\r\nBasil\r\n";
  ASSERT_EQ(WriteWholeFile(path.c_str(), text.data(), text.size()), 1);
  EXPECT_EQ(test_support::ReadFile(folder.Host("FWT1.tmp")), text);
  ASSERT_EQ(WriteWholeFile(path.c_str(), "", 0), 1);
  EXPECT_EQ(test_support::ReadFile(folder.Host("FWT1.tmp")), "");
  EXPECT_EQ(WriteWholeFile(folder.Program("no such folder/A.tmp").c_str(), "x", 1), 0);
  EXPECT_EQ(WriteWholeFile("", "x", 1), 0);
}

}  // namespace

namespace {

TEST(ViewInMenuText, NamesTheProgramWithItsAmpersandsShown) {
  EXPECT_EQ(ViewInMenuText("NOTEPAD.EXE"), "View in NOTEPAD.EXE");
  EXPECT_EQ(ViewInMenuText("R&D&.EXE"), "View in R&&D&&.EXE");
  EXPECT_EQ(ViewInMenuText(""), "");
  EXPECT_EQ(ViewInMenuText(nullptr), "");
}

}  // namespace

namespace {

TEST(AssociationProgramPath, TheProgramBeforeItsArguments) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\WINDOWS\\NOTEPAD.EXE %1", "C:\\WINDOWS\\NOTEPAD.EXE"},
      {"\"C:\\Program Files\\Web\\WEB.EXE\" \"%1\"", "C:\\Program Files\\Web\\WEB.EXE"},
      {"C:\\APPS\\VIEW.EXE", "C:\\APPS\\VIEW.EXE"},
      {"C:\\APPS\\VIEW.EXE /x %1", "C:\\APPS\\VIEW.EXE /x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AssociationProgramPath(c.first), c.second) << c.first;
  EXPECT_EQ(AssociationProgramPath(nullptr), "");
}

}  // namespace
