// The plain-text and rich-text export forms of a hypertext text.
#include <gtest/gtest.h>

#include <string>

#include "hypertext/export_forms.h"
#include "hypertext/layout_headings.h"

namespace {

const std::string kHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil\\fcharset2 "
    "Symbol;}{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Times New Roman;}{\\f4\\fswiss\\fprq2 "
    "Arial;}}\n{\\colortbl\\red0\\green0\\blue0;}\n\\deflang1033\\pard\\plain\\f4\\fs24\\b\\ul ";
const std::string kPlain = "\\plain\\f4\\fs20 ";
const std::string kItalic = "\\plain\\f4\\fs20\\i ";
const std::string kBold = "\\plain\\f4\\fs20\\b ";
const std::string kUnderline = "\\plain\\f4\\fs20\\ul ";
const std::string kPar = "\r\n\\par ";

// The rich text after its title line, without the closing " }".
std::string Body(const std::string& rtf, const std::string& title) {
  std::string start = kHeader + title + kPar + kPlain;
  EXPECT_EQ(rtf.compare(0, start.size(), start), 0) << rtf;
  EXPECT_GE(rtf.size(), start.size() + 2);
  EXPECT_EQ(rtf.substr(rtf.size() - 2), " }");
  return rtf.substr(start.size(), rtf.size() - start.size() - 2);
}

const char* kGinseng = "GINSENG \n \nSynonyms: \\HPanax_ginseng \n";

TEST(PlainTextFormTest, GinsengExample) {
  EXPECT_EQ(PlainTextForm(kGinseng), "GINSENG \r\n \r\nSynonyms: Panax ginseng \r\n");
}

TEST(RichTextFormTest, GinsengExample) {
  std::string rtf = RichTextForm(kGinseng);
  EXPECT_EQ(Body(rtf, "GINSENG "),
            kPar + " " + kPar + kBold + "Synonyms:" + kPlain + " Panax ginseng " + kPar);
}

struct FormCase {
  const char* name;
  const char* text;  // after a title line "T "
  const char* plain;
  std::string rich;
};

class ExportFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(ExportFormTest, BothForms) {
  const FormCase& c = GetParam();
  std::string text = std::string("T \n") + c.text;
  EXPECT_EQ(PlainTextForm(text.c_str()), std::string("T \r\n") + c.plain) << c.name;
  EXPECT_EQ(Body(RichTextForm(text.c_str()), "T "), kPar + c.rich) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ExportFormTest,
    ::testing::Values(
        FormCase{"italic", "the \\~Panax\\~ root \n", "the Panax root \r\n",
                 "the " + kItalic + "Panax" + kPlain + " root " + kPar},
        FormCase{"italic then hyperword", "a \\~\\Hginseng\\~ b \n", "a ginseng b \r\n",
                 "a " + kItalic + "ginseng" + kPlain + " b " + kPar},
        FormCase{"three codes", "\\|\\I\\_x \n", "x \r\n", kPlain + kUnderline + "x " + kPar},
        FormCase{"underline on and off", "\\_Book\\_ text \n", "Book text \r\n",
                 kUnderline + "Book" + kPlain + " text " + kPar},
        FormCase{"underline inside italics", "\\~a \\_b\\_ c\\~ \n", "a b c \r\n",
                 kItalic + "a " + kUnderline + "b" + kItalic + " c" + kPlain + " " + kPar},
        FormCase{"bar", "a\\|b \n", "ab \r\n", "a" + kPlain + "b " + kPar},
        FormCase{"warning bold, not red", "Warnings: none \nx \n", "Warnings: none \r\nx \r\n",
                 kBold + "Warnings:" + kPlain + " none " + kPar + "x " + kPar},
        FormCase{"heading needs a later newline", "Type: herb ", "Type: herb ", "Type: herb "},
        FormCase{"not a heading", "Remarks: none \n", "Remarks: none \r\n",
                 "Remarks: none " + kPar},
        FormCase{"longest heading", "Preparation & Dosages: 2 g \n",
                 "Preparation & Dosages: 2 g \r\n",
                 kBold + "Preparation & Dosages:" + kPlain + " 2 g " + kPar},
        FormCase{"colon without blank", "Note:x \n", "Note:x \r\n", "Note:x " + kPar},
        FormCase{"later colons", "Type: a: b \n", "Type: a: b \r\n",
                 kBold + "Type:" + kPlain + " a: b " + kPar},
        FormCase{"braces", "a {b} c \n", "a {b} c \r\n", "a \\{b\\} c " + kPar},
        FormCase{"runs of newlines", "\n\n\nx \n", "\r\n\r\n\r\nx \r\n",
                 kPar + kPar + kPar + "x " + kPar},
        FormCase{"backslash at the end", "x \\", "x ", "x "},
        FormCase{"other code letters", "\\Ra\\Vb\\Ac\\hd\\ze \n", "abcde \r\n", "abcde " + kPar}));

TEST(RichTextFormTest, HeadingColonLimitIsShorterThanTheScreens) {
  // A colon 25 characters into the line: within the screen's 34, beyond
  // the rich text's 23 (counted from the newline).
  std::string line = std::string(25, 'a') + ": x \n";
  std::string text = "\n" + line;
  EXPECT_EQ(HeadingColon(line.c_str(), kLayoutColonLimit), 25);
  EXPECT_EQ(RtfHeadingColon(text.c_str()), -1);
  for (int at : {20, 21, 22}) {
    std::string t = "\n" + std::string(static_cast<std::size_t>(at), 'a') + ": x \n";
    EXPECT_EQ(RtfHeadingColon(t.c_str()), at < 22 ? at + 1 : -1) << at;
  }
  EXPECT_EQ(RtfHeadingColon("\nType: x"), -1);  // no newline after it
  EXPECT_EQ(RtfHeadingColon("x\nType: x \n"), -1);  // not at a newline
}

TEST(RichTextFormTest, TitleIsCopiedWithRtfCharactersEscaped) {
  std::string rtf = RichTextForm("A {B} \\C \nx \n");
  Body(rtf, "A \\{B\\} \\\\C ");
  EXPECT_EQ(RichTextForm(""), kHeader + kPar + kPlain + " }");
  EXPECT_EQ(PlainTextForm(""), "");
  EXPECT_EQ(PlainTextForm(nullptr), "");
}

TEST(ExportFormsTest, LargestTextExpandsFully) {
  // Every newline expands, and a heading after each one adds more.
  std::string text = "T \n";
  while (text.size() + 12 < 63999) text += "\nSynonyms: ";
  std::string plain = PlainTextForm(text.c_str());
  std::size_t newlines = 0;
  for (char c : text) newlines += c == '\n';
  EXPECT_EQ(plain.size(), text.size() + newlines);
  std::string rtf = RichTextForm(text.c_str());
  std::size_t bolds = 0;
  for (std::size_t p = rtf.find(kBold); p != std::string::npos; p = rtf.find(kBold, p + 1)) ++bolds;
  EXPECT_EQ(bolds, newlines - 2);  // the last line has no newline after it
  EXPECT_EQ(rtf.substr(rtf.size() - 2), " }");
}

}  // namespace
