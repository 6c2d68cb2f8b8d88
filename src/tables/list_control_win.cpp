#include "tables/list_control_win.h"

#include "base/path_util.h"

int WinListControl::IsComboBox() {
  if (comboBox_ < 0) {
    // A window's class never changes, so it is asked once.
    char name[32] = {};
    comboBox_ = (GetClassNameA(window_, name, sizeof name) > 0 &&
                 CompareNoCase(name, "ComboBox") == 0)
                    ? 1
                    : 0;
  }
  return comboBox_;
}

void WinListControl::Reset() {
  SendMessageA(window_, IsComboBox() ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
}

int WinListControl::AddString(const char* text) {
  LRESULT index = SendMessageA(window_, IsComboBox() ? CB_ADDSTRING : LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(text ? text : ""));
  return index < 0 ? -1 : static_cast<int>(index);
}

int WinListControl::SetItemData(int index, ListInfo* info) {
  if (index < 0) return 0;
  LRESULT r = SendMessageA(window_, IsComboBox() ? CB_SETITEMDATA : LB_SETITEMDATA,
                           static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(info));
  return r < 0 ? 0 : 1;
}
