#include "hypertext/hyperwin_menu.h"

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
    {kMenuViewText, "View in %s", MenuArg::kTextProgram, MenuNeed::kTextProgram, MenuPart::kTitle,
     0},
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
  if (text)
    while (n + 1 < size && static_cast<unsigned char>(text[n]) >= 0x20) ++n;
  if (n) std::memcpy(out, text, n);
  out[n] = 0;
}

void BuildHyperMenu(const MenuRow* rows, int rowCount, const char* text, const HyperWord* word,
                    int wordIndex, MenuQuestions& questions, HyperMenu* menu) {
  if (!menu) return;
  menu->items.clear();
  menu->word[0] = 0;
  menu->wordIndex = -1;

  const int shortText = !text || std::strlen(text) < kMenuShortText;
  char recorded[kHyperWordTextSize] = {};
  const int hasWord = !shortText && word && IsMenuWordType(word->type);
  if (hasWord) {
    std::snprintf(recorded, sizeof recorded, "%s", word->text);
    std::snprintf(menu->word, sizeof menu->word, "%s", word->text);
    for (char* p = menu->word; *p; ++p)
      if (*p == '_') *p = ' ';
    menu->wordIndex = wordIndex;
  }
  char title[kItemTextSize] = {};
  if (!shortText) MenuTitle(text, title, sizeof title);

  int wordQuestionAdded = 0;
  for (int i = 0; rows && i < rowCount; ++i) {
    const MenuRow& row = rows[i];
    if (!row.ready) continue;
    if (row.part == MenuPart::kWord && !hasWord) continue;
    if (row.part == MenuPart::kTitle && shortText) continue;

    const char* program = nullptr;
    int present = 0;
    switch (row.need) {
      case MenuNeed::kAlways:
        present = 1;
        break;
      case MenuNeed::kProductsContaining:
        present = questions.ProductsContain(menu->word) != 0;
        break;
      case MenuNeed::kShowAbstract:
        present = questions.CanShowAbstract(menu->word) != 0;
        break;
      case MenuNeed::kDictionaryWord:
        present = questions.IsDictionaryWord(menu->word) != 0;
        break;
      case MenuNeed::kSound:
        present = questions.HasSound(recorded) != 0;
        break;
      case MenuNeed::kTextProgram:
        program = questions.ProgramFor(".txt");
        present = program && *program;
        break;
      case MenuNeed::kRichTextProgram:
        program = questions.ProgramFor(".rtf");
        present = program && *program;
        break;
      case MenuNeed::kAnyWordQuestion:
        present = wordQuestionAdded;
        break;
    }
    if (!present) continue;
    if (row.part == MenuPart::kWord && row.id != kMenuSeparator && row.need != MenuNeed::kSound)
      wordQuestionAdded = 1;

    const char* arg = "";
    switch (row.arg) {
      case MenuArg::kNone:
        break;
      case MenuArg::kWord:
        arg = menu->word;
        break;
      case MenuArg::kTitle:
        arg = title;
        break;
      case MenuArg::kTextProgram:
      case MenuArg::kRichTextProgram:
        arg = program ? program : "";
        break;
    }
    char itemText[kItemTextSize * 2];
    if (row.arg == MenuArg::kNone)
      std::snprintf(itemText, sizeof itemText, "%s", row.format);
    else
      std::snprintf(itemText, sizeof itemText, row.format, arg);
    Append(menu, row.id, itemText);
  }
  while (!menu->items.empty() && menu->items.back().id == kMenuSeparator) menu->items.pop_back();
}
