// A combo box or list box window as a ListControl. Only for *_win.cpp files.
#pragma once

#include <windows.h>

#include "tables/list_control.h"

class WinListControl : public ListControl {
 public:
  explicit WinListControl(HWND window) : window_(window) {}
  WinListControl(const WinListControl&) = delete;
  WinListControl& operator=(const WinListControl&) = delete;

  const void* Handle() const override { return window_; }
  int IsComboBox() override;
  void Reset() override;
  int AddString(const char* text) override;
  int SetItemData(int index, ListInfo* info) override;

 private:
  HWND window_;
  int comboBox_ = -1;  // -1 until the class name has been asked
};
