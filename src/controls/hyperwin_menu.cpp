/*
 * Decides which items the context menu holds and what they say. BuildHyperMenu walks the rows in
 * order: Wanted settles whether a row applies, asking the caller's MenuQuestions where the row
 * needs it, Text fills in the argument, and Append stores the result. The facts of one menu carry
 * over from row to row, so Text must follow Wanted for the same row, and a separator that depends
 * on earlier rows must come after them.
 */
#include "controls/hyperwin_menu.h"

#include <cstdio>
#include <cstring>

namespace {

// Print, the outside viewers, the options dialog and help wait for the
// main window's print command, the program associations, the options
// dialog and the help viewer.
constexpr MenuRow kRows[] = {
    {kMenuProductsContaining, "Products &Containing \"%s\"", MenuArg::kWord,
     MenuNeed::kProductsContaining, MenuPart::kWord, 1},
    {kMenuShowAbstract, "&Show \"%s\" Abstract", MenuArg::kWord, MenuNeed::kShowAbstract,
     MenuPart::kWord, 1},
    {kMenuShowDefinition, "&Show \"%s\" Definition", MenuArg::kWord, MenuNeed::kDictionaryWord,
     MenuPart::kWord, 1},
    {kMenuSeparator, "", MenuArg::kNone, MenuNeed::kAnyWordQuestion, MenuPart::kWord, 1},
    {kMenuPronounce, "P&ronounce \"%s\"", MenuArg::kWord, MenuNeed::kSound, MenuPart::kWord, 1},
    {kMenuCopy, "&Copy \"%s\" abstract to clipboard", MenuArg::kTitle, MenuNeed::kAlways,
     MenuPart::kTitle, 1},
    {kMenuPrint, "&Print \"%s\" abstract", MenuArg::kTitle, MenuNeed::kAlways, MenuPart::kTitle, 0},
    {kMenuViewText, "View in %s", MenuArg::kTextProgram, MenuNeed::kTextProgram, MenuPart::kTitle, 0},
    {kMenuViewRichText, "View in %s", MenuArg::kRichTextProgram, MenuNeed::kRichTextProgram,
     MenuPart::kTitle, 0},
    {kMenuSeparator, "", MenuArg::kNone, MenuNeed::kAlways, MenuPart::kTitle, 1},
    {kMenuSetFont, "&Set Font", MenuArg::kNone, MenuNeed::kAlways, MenuPart::kEnd, 0},
    {kMenuHelp, "&Help", MenuArg::kNone, MenuNeed::kAlways, MenuPart::kEnd, 0},
};

// Room for a menu text: a title is cut to fit.
constexpr std::size_t kItemTextSize = 160;

void Append(HyperMenu* menu, unsigned id, const char* text) {
  std::vector<HyperMenuItem>& items = menu->items;
  // A separator at the start or right after another one is dropped here; trailing ones go at the
  // end of BuildHyperMenu, when all rows are done.
  if (id == kMenuSeparator && (items.empty() || items.back().id == kMenuSeparator)) return;
  HyperMenuItem item;
  item.id = id;
  if (id != kMenuSeparator) item.text = text;
  items.push_back(std::move(item));
}

}  // namespace

const MenuRow* HyperMenuRows(int* count) {
  if (count) *count = static_cast<int>(sizeof kRows / sizeof kRows[0]);
  return kRows;
}

void MenuTitle(const char* text, char* out, std::size_t size) {
  if (!out || size == 0) return;
  std::size_t n = 0;
  // The terminating zero also ends the title, being below 0x20. The cast keeps bytes from 0x80 up
  // from comparing as negative and ending it too early. A size of 160 leaves at most 159
  // characters.
  if (text)
    while (n + 1 < size && static_cast<unsigned char>(text[n]) >= 0x20) ++n;
  if (n) std::memcpy(out, text, n);
  out[n] = 0;
}

namespace {

// The facts of one menu: the text's title, the word and what has been added.
class MenuFacts {
 public:
  MenuFacts(const char* text, const HyperWord* word, MenuQuestions& questions, HyperMenu* menu)
      : questions_(questions), menu_(menu) {
    // A null text counts as short. A four-character text gets neither word nor title rows, and no
    // kEnd row of the built-in table is ready, so its menu stays empty.
    shortText_ = !text || std::strlen(text) < kMenuShortText;
    hasWord_ = !shortText_ && word && IsMenuWordType(word->type);
    if (hasWord_) {
      // Two forms are kept: for "a_b" the sound question gets "a_b", while the other word
      // questions and the item texts get "a b".
      std::snprintf(recorded_, sizeof recorded_, "%s", word->text);
      std::snprintf(menu->word, sizeof menu->word, "%s", word->text);
      for (char* p = menu->word; *p; ++p)
        if (*p == '_') *p = ' ';
    }
    if (!shortText_) MenuTitle(text, title_, sizeof title_);
  }

  int HasWord() const { return hasWord_; }

  // Whether the row belongs in the menu; asks the questions it needs.
  int Wanted(const MenuRow& row) {
    if (!row.ready) return 0;
    if (row.part == MenuPart::kWord && !hasWord_) return 0;
    if (row.part == MenuPart::kTitle && shortText_) return 0;
    // Cleared for each row, so Text cannot pick up a program name that an earlier row asked for.
    program_ = nullptr;
    int present = 0;
    switch (row.need) {
      case MenuNeed::kAlways: present = 1; break;
      case MenuNeed::kProductsContaining: present = questions_.ProductsContain(menu_->word) != 0; break;
      case MenuNeed::kShowAbstract: present = questions_.CanShowAbstract(menu_->word) != 0; break;
      case MenuNeed::kDictionaryWord: present = questions_.IsDictionaryWord(menu_->word) != 0; break;
      case MenuNeed::kSound: present = questions_.HasSound(recorded_) != 0; break;
      case MenuNeed::kTextProgram: present = Program(".txt"); break;
      case MenuNeed::kRichTextProgram: present = Program(".rtf"); break;
      case MenuNeed::kAnyWordQuestion: present = wordQuestionAdded_; break;
    }
    // Only these three needs bring in the kAnyWordQuestion separator; a word that merely has a
    // sound does not.
    if (present && (row.need == MenuNeed::kProductsContaining || row.need == MenuNeed::kShowAbstract ||
                    row.need == MenuNeed::kDictionaryWord))
      wordQuestionAdded_ = 1;
    return present;
  }

  // The row's text, its %s filled in.
  void Text(const MenuRow& row, char* out, std::size_t size) const {
    const char* arg = "";
    switch (row.arg) {
      case MenuArg::kNone: std::snprintf(out, size, "%s", row.format); return;
      case MenuArg::kWord: arg = menu_->word; break;
      case MenuArg::kTitle: arg = title_; break;
      case MenuArg::kTextProgram:
      case MenuArg::kRichTextProgram: arg = program_ ? program_ : ""; break;
    }
    // The row's text acts as a real format here, so a literal percent sign in it would have to be
    // doubled. Rows without an argument are printed as they stand.
    std::snprintf(out, size, row.format, arg);
  }

 private:
  int Program(const char* extension) {
    program_ = questions_.ProgramFor(extension);
    return program_ && *program_;
  }

  MenuQuestions& questions_;
  HyperMenu* menu_;
  int shortText_ = 1;
  int hasWord_ = 0;
  int wordQuestionAdded_ = 0;
  char recorded_[kHyperWordTextSize] = {};
  char title_[kItemTextSize] = {};
  const char* program_ = nullptr;
};

}  // namespace

void BuildHyperMenu(const MenuRow* rows, int rowCount, const char* text, const HyperWord* word,
                    int wordIndex, MenuQuestions& questions, HyperMenu* menu) {
  if (!menu) return;
  menu->items.clear();
  // Cleared before MenuFacts is built, because its constructor writes the word into the menu.
  menu->word[0] = 0;
  menu->wordIndex = -1;
  MenuFacts facts(text, word, questions, menu);
  if (facts.HasWord()) menu->wordIndex = wordIndex;
  for (int i = 0; rows && i < rowCount; ++i) {
    if (!facts.Wanted(rows[i])) continue;
    // Twice the title's room, so a title of 159 characters still fits with the row's own words
    // around it.
    char itemText[kItemTextSize * 2];
    facts.Text(rows[i], itemText, sizeof itemText);
    Append(menu, rows[i].id, itemText);
  }
  while (!menu->items.empty() && menu->items.back().id == kMenuSeparator) menu->items.pop_back();
}
