#include "pages/vitamins_combo_win.h"

namespace {
int Index(LRESULT r) { return r < 0 ? -1 : static_cast<int>(r); }
}  // namespace

int ComboTextPageList::Selection() { return combo_ ? Index(SendMessageA(combo_, CB_GETCURSEL, 0, 0)) : -1; }

int ComboTextPageList::Count() { return combo_ ? Index(SendMessageA(combo_, CB_GETCOUNT, 0, 0)) : 0; }

// From the start of the list (-1): the first item that begins with the text.
int ComboTextPageList::SelectPrefix(const char* text) {
  if (!combo_ || !text) return -1;
  return Index(SendMessageA(combo_, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
}

int ComboTextPageList::FindExact(const char* text) {
  if (!combo_ || !text) return -1;
  return Index(SendMessageA(combo_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
}

// The length is asked first: CB_GETLBTEXT itself takes no buffer size.
int ComboTextPageList::ItemText(int index, char* out, std::size_t size) {
  if (!combo_ || !out || size == 0 || index < 0) return 0;
  const LRESULT length = SendMessageA(combo_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0 || static_cast<std::size_t>(length) >= size) return 0;
  const LRESULT copied = SendMessageA(combo_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(out));
  if (copied < 0 || static_cast<std::size_t>(copied) >= size) {
    out[0] = 0;
    return 0;
  }
  out[copied] = 0;
  return 1;
}

void ComboTextPageList::EditText(char* out, std::size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  if (combo_) GetWindowTextA(combo_, out, static_cast<int>(size));
}
