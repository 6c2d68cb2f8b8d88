// The hypertext window's context menu and its commands.
#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include "controls/hyperwin_menu.h"
#include "controls/hyperwin_shell_win.h"
#include "controls/hyperwin_state_win.h"
#include "hypertext/media_names.h"
#include "base/messages.h"
#include "base/path_util.h"
#include "controls/prompt_state.h"
#include "tables/catalogue.h"

namespace {

// The word of the last menu, for its commands (they arrive after the menu
// has closed, when a paint may have rewritten the hyperword table).
char g_menuWord[kHyperWordTextSize];

class PopupMenu {
 public:
  PopupMenu() : menu_(CreatePopupMenu()) {}
  ~PopupMenu() {
    if (menu_) DestroyMenu(menu_);
  }
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

// Each request gets its own copy of the word: pages may change it in place.
LRESULT SendWord(HWND mainWindow, UINT request, WPARAM first, const char* word) {
  char copy[kHyperWordTextSize];
  CopyText(copy, sizeof copy, word);
  return SendMessageA(mainWindow, request, first, reinterpret_cast<LPARAM>(copy));
}

class WindowQuestions : public MenuQuestions {
 public:
  explicit WindowQuestions(HWND mainWindow) : main_(mainWindow) {}
  int ProductsContain(const char* word) override {
    return SendWord(main_, PM_PRODUCTSCONTAINING, 1, word) != 0;
  }
  int CanShowAbstract(const char* word) override {
    return SendWord(main_, PM_SHOWABSTRACT, 1, word) != 0;
  }
  // A missing table answers row 0 to every lookup, so it must have rows.
  int IsDictionaryWord(const char* word) override {
    DataFile& dictionary = DictionaryTable();
    return dictionary.RowCount() > 0 && dictionary.FindRow(word, 1) >= 0;
  }
  int HasSound(const char* recorded) override { return SoundPath(recorded) != nullptr; }
  // Program associations arrive with the outside programs.
  const char* ProgramFor(const char*) override { return nullptr; }

 private:
  HWND main_;
};

void ProductsContaining(HWND window) {
  SendWord(GetParent(window), PM_PRODUCTSCONTAINING, 0, g_menuWord);
}

void ShowAbstract(HWND window) { SendWord(GetParent(window), PM_SHOWABSTRACT, 0, g_menuWord); }

void ShowDefinition(HWND window) {
  HWND main = GetParent(window);
  ShowDictionaryPage(main);
  SendWord(main, PM_SHOWABSTRACT, 0, g_menuWord);
}

// Plays to the end before the program goes on.
void Pronounce(HWND) {
  if (const char* path = SoundPath(g_menuWord)) sndPlaySoundA(path, 0);
}

void Copy(HWND window) { AskMainWindowToCopy(GetParent(window)); }

struct CommandRow {
  unsigned id;
  void (*run)(HWND window);
};

constexpr CommandRow kCommands[] = {
    {kMenuProductsContaining, ProductsContaining},
    {kMenuShowAbstract, ShowAbstract},
    {kMenuShowDefinition, ShowDefinition},
    {kMenuPronounce, Pronounce},
    {kMenuCopy, Copy},
};

}  // namespace

void HyperContextMenu(HWND window, int x, int y) {
  const HyperDocument* document = DocumentOf(window);
  if (!document) return;
  int index = HitHyperWord(*document, DocumentPointOf(window, *document, x, y), HitKind::kAny);
  const HyperWord* word = index >= 0 ? &document->hyperWords[index] : nullptr;

  WindowQuestions questions(GetParent(window));
  HyperMenu menu;
  int rowCount = 0;
  const MenuRow* rows = HyperMenuRows(&rowCount);
  BuildHyperMenu(rows, rowCount, document->Text(), word, index, questions, &menu);
  CopyText(g_menuWord, sizeof g_menuWord, menu.word);
  if (menu.items.empty()) return;

  PopupMenu popup;
  if (!popup.Get()) return;
  for (const HyperMenuItem& item : menu.items) {
    if (item.id == kMenuSeparator)
      AppendMenuA(popup.Get(), MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuA(popup.Get(), MF_STRING, item.id, item.text.c_str());
  }
  POINT at{};
  GetCursorPos(&at);
  // A prompt left open would lie over the menu.
  HyperCloseHoverPrompt();
  PromptsHeldBack held;
  TrackPopupMenu(popup.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
}

void HyperMenuCommand(HWND window, unsigned id) {
  for (const CommandRow& row : kCommands)
    if (row.id == id) {
      row.run(window);
      return;
    }
}
