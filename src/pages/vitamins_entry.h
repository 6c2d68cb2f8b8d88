// What the components and dictionary pages do with their list of entry
// names, apart from the windows: choosing the entry the user picked or
// typed, going to a word another part names, and answering whether a word
// is one of the page's entries. The list is reached through TextPageList,
// the page's combo box in the program and a list in memory in the tests.
#pragma once

#include <cstddef>

// The shown entry: 99 characters and the terminator.
inline constexpr std::size_t kShownEntrySize = 100;

class TextPageList {
 public:
  virtual ~TextPageList() = default;
  // The selected item, -1 for none.
  virtual int Selection() = 0;
  // Selects the first item, from the start of the list, that begins with
  // text (case ignored) and returns its index; -1 when none does, the
  // selection then staying as it was.
  virtual int SelectPrefix(const char* text) = 0;
  // The first item equal to text (case ignored), -1 for none.
  virtual int FindExact(const char* text) = 0;
  // Copies the item's text; 0 when there is no such item or it does not fit.
  virtual int ItemText(int index, char* out, std::size_t size) = 0;
  // The text typed in the list's edit field, cut to fit; "" when none.
  virtual void EditText(char* out, std::size_t size) = 0;
};

// The user confirmed a choice in the list. The selected item, or else the
// first item that begins with the typed text, becomes the shown entry
// (shown, kShownEntrySize bytes). Returns its index, or -1 when nothing was
// chosen (shown is left as it was then): no selection and nothing typed,
// nothing beginning with the typed text, or an item too long to be shown.
int ChooseEntry(TextPageList& list, char* shown);

// Another part asks for word (a clicked hyperword, a link, the "Show
// Abstract" command): the first item that begins with it is selected, and
// the word itself becomes the shown entry, matched or not. Returns 0, with
// shown unchanged, for no word or one longer than the shown entry holds.
int GoToWord(TextPageList& list, const char* word, char* shown);

// Whether word is one of the page's entries (an exact match, case ignored).
int IsPageEntry(TextPageList& list, const char* word);
