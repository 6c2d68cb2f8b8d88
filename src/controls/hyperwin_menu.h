// The hypertext window's context menu: which items it holds for the text
// shown and the word under the mouse. Items come from a table of rows, so a
// command whose target arrives later is one more row.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hypertext/hyper_word.h"
#include "controls/hyperwin_hit.h"

// Menu command ids of the hypertext window.
inline constexpr unsigned kMenuProductsContaining = 20000;
inline constexpr unsigned kMenuShowAbstract = 20001;
inline constexpr unsigned kMenuPronounce = 20002;
inline constexpr unsigned kMenuCopy = 20003;
inline constexpr unsigned kMenuPrint = 20004;
inline constexpr unsigned kMenuViewText = 20006;
inline constexpr unsigned kMenuViewRichText = 20007;
inline constexpr unsigned kMenuHelp = 20013;
inline constexpr unsigned kMenuSetFont = 20014;
inline constexpr unsigned kMenuShowDefinition = 20019;
inline constexpr unsigned kMenuSeparator = 0;

// Texts shorter than this get only the rows marked for short texts.
inline constexpr std::size_t kMenuShortText = 5;

// Where a row's text takes its %s from.
enum class MenuArg { kNone, kWord, kTitle, kTextProgram, kRichTextProgram };

// What decides whether a row is there.
enum class MenuNeed {
  kAlways,
  kProductsContaining,  // the page answers that products contain the word
  kShowAbstract,        // the page answers that it can show the word's abstract
  kDictionaryWord,      // the word is a row of the dictionary table
  kSound,               // the word has a pronunciation sound
  kTextProgram,         // a program is associated with ".txt"
  kRichTextProgram,     // a program is associated with ".rtf"
  kAnyWordQuestion,     // a separator after the first three word rows, when one was added
};

enum class MenuPart {
  kWord,   // only with a word (upper-case V, H, I or A under the mouse)
  kTitle,  // only for a text of kMenuShortText characters or more
  kEnd,    // always
};

struct MenuRow {
  unsigned id;         // kMenuSeparator for a separator
  const char* format;  // at most one %s
  MenuArg arg;
  MenuNeed need;
  MenuPart part;
  int ready;  // 0 while the command's target is not in the program yet
};

// The rows of the program's menu, in menu order.
const MenuRow* HyperMenuRows(int* count);

// The answers the menu needs; the window asks its page and the tables.
class MenuQuestions {
 public:
  virtual ~MenuQuestions() = default;
  virtual int ProductsContain(const char* word) = 0;
  virtual int CanShowAbstract(const char* word) = 0;
  virtual int IsDictionaryWord(const char* word) = 0;
  // recorded is the word as written, underscores kept.
  virtual int HasSound(const char* recorded) = 0;
  // The name of the program associated with an extension (".txt"), or none.
  virtual const char* ProgramFor(const char* extension) = 0;
};

struct HyperMenuItem {
  unsigned id = kMenuSeparator;
  std::string text;
};

struct HyperMenu {
  std::vector<HyperMenuItem> items;
  // The menu's word for its commands, blanks for underscores; empty when the
  // menu has none.
  char word[kHyperWordTextSize] = {};
  int wordIndex = -1;
};

// The menu's title: the text's first line up to its first control
// character, at most size - 1 characters.
void MenuTitle(const char* text, char* out, std::size_t size);

// Builds the menu for text with the hyperword under the mouse (none when
// null). Separators never lead, trail or follow each other.
void BuildHyperMenu(const MenuRow* rows, int rowCount, const char* text, const HyperWord* word,
                    int wordIndex, MenuQuestions& questions, HyperMenu* menu);
