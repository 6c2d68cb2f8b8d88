// LISTPAGE: what every list page does with its lists alike: the list
// behaviour on the inner list, Enter in the edit field, and the edit
// field's help prompt.
#include "base/settings.h"
#include "controls/list_behaviour_win.h"
#include "controls/prompt_win.h"
#include "controls/window_subclass_win.h"
#include "pages/page_win.h"

namespace {

constexpr const char* kEditFieldPrompt = "Type here to find an item in the list.";

// Enter in the edit field of a list's simple combo box confirms the typed
// name as a click on an item does. The combo box does not report Enter
// typed in its field, so the field passes it on as the list's confirmed
// selection (CBN_SELENDOK to the combo box's parent).
class ConfirmingEdit : public WindowSubclass {
 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_KEYDOWN:
        if (wParam != VK_RETURN) break;
        Confirm();
        return 0;
      case WM_CHAR:
        // The character that follows Enter would only make the field beep.
        if (wParam == '\r') return 0;
        break;
      default:
        break;
    }
    return CallPrevious(message, wParam, lParam);
  }

  void Confirm() const {
    HWND combo = GetParent(Window());
    HWND owner = combo ? GetParent(combo) : nullptr;
    if (owner)
      SendMessageA(owner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
  }
};

}  // namespace

void LISTPAGE::InstallListBehaviour(HWND combo, ListBehaviour behaviour) {
  SubclassList(combo, behaviour, 1);
  if (HWND edit = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : nullptr)
    WindowSubclass::Install(edit, new ConfirmingEdit());
}

RECT LISTPAGE::EditFieldRegion() const {
  RECT r = ToWinRect(Panes().list);
  r.bottom = r.top + GetSystemMetrics(SM_CYCAPTION);
  return r;
}

void LISTPAGE::EditFieldPrompt(UINT message) const {
  const Settings& s = TheSettings();
  RegionPrompt(MainWindow(), kEditFieldPrompt, EditFieldRegion(), message, s.NewUserPrompt, s.NewUserDelay);
}
