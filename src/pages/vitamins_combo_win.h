// The text pages' combo box as the TextPageList their choices work on.
#pragma once

#include <windows.h>

#include "pages/vitamins_entry.h"

class ComboTextPageList : public TextPageList {
 public:
  // A list without a window answers "nothing" to every question.
  explicit ComboTextPageList(HWND combo) : combo_(combo) {}
  ComboTextPageList(const ComboTextPageList&) = delete;
  ComboTextPageList& operator=(const ComboTextPageList&) = delete;

  int Selection() override;
  int SelectPrefix(const char* text) override;
  int FindExact(const char* text) override;
  int ItemText(int index, char* out, std::size_t size) override;
  void EditText(char* out, std::size_t size) override;
  int Count();

 private:
  HWND combo_;
};
