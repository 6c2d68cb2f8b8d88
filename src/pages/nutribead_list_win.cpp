#include "pages/nutribead_list_win.h"

#include <string>

#include "base/messages.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "calculator/chosen_products.h"
#include "controls/prompt.h"
#include "controls/prompt_win.h"
#include "pages/nutribead_list.h"
#include "pages/nutribead_page.h"
#include "win/handles_win.h"
#include "win/window_object_win.h"

namespace {

// Every list box has the same procedure, and every combo box; one saved
// procedure of each serves all the page's windows.
WNDPROC g_listProcedure = nullptr;
WNDPROC g_comboProcedure = nullptr;
WNDPROC g_fieldProcedure = nullptr;
NutribeadListOwner* g_owner = nullptr;

constexpr const char* kSubclassFailed = "SubclassListBox(): hWnd == NULL";

// Posted to the chosen list when the quantity field is done (Enter, Escape,
// focus gone): the field is destroyed and its text applied once the
// message that ended it is over. First parameter 1 to keep the text.
constexpr UINT kFinishQuantityEdit = WM_APP + 1;

// The one Edit Quantity field: the chosen list's child while it is open.
struct QuantityFieldState {
  HWND field = nullptr;
  HWND list = nullptr;
  int index = -1;
  int previousPrompts = 1;
  int finishing = 0;  // a finish has been posted
  int keep = 0;
  char text[kQuantityFieldSize] = {};
};
QuantityFieldState g_field;

int Index(LRESULT r) { return r < 0 ? -1 : static_cast<int>(r); }

int ControlId(HWND window) { return GetDlgCtrlID(window); }

int ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

int Selection(HWND list) { return Index(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

class ListBoxLines : public ListLines {
 public:
  explicit ListBoxLines(HWND list) : list_(list) {}
  ListBoxLines(const ListBoxLines&) = delete;
  ListBoxLines& operator=(const ListBoxLines&) = delete;
  int Count() override { return Index(SendMessageA(list_, LB_GETCOUNT, 0, 0)); }
  int Line(int index, char* out, std::size_t size) override {
    if (!out || size == 0) return 0;
    const std::string text = ListBoxItemText(list_, index);
    const std::size_t n = text.size() < size ? text.size() : size - 1;
    text.copy(out, n);
    out[n] = 0;
    return 1;
  }

 private:
  HWND list_;
};

void CopyListToClipboard(HWND list) {
  ListBoxLines lines(list);
  const std::string text = ListCopyText(lines);
  GlobalMemory block(text.c_str(), text.size() + 1);
  OpenedClipboard clipboard(list);
  if (block && clipboard.IsOpen()) block.GiveToClipboard(CF_TEXT);
}

void SelectProduct(HWND list, int item) {
  if (item < 0) return;
  const std::string name = ListBoxItemText(list, item);
  const LRESULT data = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(item), 0);
  const WPARAM info = data == LB_ERR ? 0 : static_cast<WPARAM>(data);
  SendMessageA(GetParent(list), PM_ADDPRODUCT, info, reinterpret_cast<LPARAM>(name.c_str()));
}

void RunListCommand(HWND list, unsigned command, int item) {
  switch (command) {
    case kMenuSelectProduct:
      SelectProduct(list, item);
      break;
    case kMenuEditQuantity:
      OpenQuantityField(list, item);
      break;
    case kMenuDeleteProduct:
      if (g_owner && item >= 0) g_owner->RemoveChosenLine(item);
      break;
    case kMenuCopy:
      CopyListToClipboard(list);
      break;
    default:
      break;
  }
}

// The menu at a screen point for the item (or none, -1); hover prompts are
// held back while it is open.
void ShowListMenu(HWND list, int item, POINT at) {
  ListMenuRow rows[kMaxListMenuRows];
  const int n = ListMenuRows(ListKindOfId(ControlId(list)), item >= 0, rows);
  PopupMenu menu;
  if (!menu) return;
  for (int i = 0; i < n; ++i) menu.Add(rows[i].id, rows[i].text);
  unsigned command = 0;
  {
    PromptsHeldBack heldBack;
    command = static_cast<unsigned>(TrackPopupMenu(menu.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                   at.x, at.y, 0, list, nullptr));
  }
  RunListCommand(list, command, item);
}

// The item under the mouse; the chosen and available lists select it.
void OnRightButtonDown(HWND list, LPARAM lParam) {
  const int y = static_cast<short>(HIWORD(lParam));
  const int count = Index(SendMessageA(list, LB_GETCOUNT, 0, 0));
  const int top = Index(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  const int height = Index(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  const int item = ItemAtPoint(top, y, height, count);
  if (ControlId(list) >= kAvailableListId && item >= 0)
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
  POINT at{};
  GetCursorPos(&at);
  ShowListMenu(list, item, at);
}

// The menu key or Shift+F10: the menu for the selected item, at its row.
void OnKeyboardMenu(HWND list) {
  const int item = Selection(list);
  RECT row{0, 0, 0, 0};
  if (item < 0 || SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)) ==
                      LB_ERR)
    row = RECT{0, 0, 0, 0};
  POINT at{row.left + 8, row.bottom};
  ClientToScreen(list, &at);
  ShowListMenu(list, item, at);
}

// Enter adds the selected available product or edits the selected chosen
// quantity; Delete removes the selected chosen product. Returns 1 when the
// key was used.
int OnListKey(HWND list, WPARAM key) {
  const NutribeadListKind kind = ListKindOfId(ControlId(list));
  const int item = Selection(list);
  switch (key) {
    case VK_TAB:
      if (g_owner) g_owner->FocusNextControl(ControlId(list), ShiftDown());
      return 1;
    case VK_RETURN:
      if (item >= 0 && kind == NutribeadListKind::kAvailable) SelectProduct(list, item);
      if (item >= 0 && kind == NutribeadListKind::kChosen) OpenQuantityField(list, item);
      return 1;
    case VK_DELETE:
      if (item >= 0 && kind == NutribeadListKind::kChosen && g_owner) g_owner->RemoveChosenLine(item);
      return kind == NutribeadListKind::kChosen;
    default:
      return 0;
  }
}

void OnListTick(HWND list) {
  RECT client;
  if (!GetClientRect(list, &client)) return;
  const Settings& s = TheSettings();
  RegionPrompt(list, ListPromptOfId(ControlId(list)), client, WM_TIMER, s.NewUserPrompt, s.ListDelay);
}

void OnListPress(HWND list, UINT message) {
  RECT client{0, 0, 0, 0};
  GetClientRect(list, &client);
  const Settings& s = TheSettings();
  RegionPrompt(list, ListPromptOfId(ControlId(list)), client, message, s.NewUserPrompt, s.ListDelay);
}

void FinishQuantityField(HWND list) {
  if (!g_field.field || g_field.list != list) return;
  const QuantityFieldState done = g_field;
  g_field = QuantityFieldState{};
  if (GetFocus() == done.field) SetFocus(done.list);
  DestroyWindow(done.field);
  SetPromptsAllowed(done.previousPrompts);
  if (done.keep && g_owner) g_owner->EditChosenQuantity(done.index, done.text);
}

// The list itself is going: its child field goes with it.
void OnListDestroy(HWND list) {
  if (g_field.list != list) return;
  SetPromptsAllowed(g_field.previousPrompts);
  g_field = QuantityFieldState{};
}

LRESULT PassToList(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  return g_listProcedure ? CallWindowProcA(g_listProcedure, list, message, wParam, lParam)
                         : DefWindowProcA(list, message, wParam, lParam);
}

LRESULT CALLBACK NutribeadListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RBUTTONDOWN:
      OnListPress(list, message);
      OnRightButtonDown(list, lParam);
      break;
    case WM_CONTEXTMENU:
      // The mouse's menu opened at the press; only the keyboard's comes here.
      if (lParam == -1) OnKeyboardMenu(list);
      return 0;
    case WM_LBUTTONDOWN:
      OnListPress(list, message);
      break;
    case WM_TIMER:
      // The page's tick is the hover prompt's, not a timer of the list.
      if (wParam == kMainTimerId) {
        OnListTick(list);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (OnListKey(list, wParam)) return 0;
      break;
    case WM_CHAR:
      if (wParam == '\t' || wParam == '\r') return 0;
      break;
    case kFinishQuantityEdit:
      FinishQuantityField(list);
      return 0;
    case WM_DESTROY:
      OnListDestroy(list);
      break;
    default:
      break;
  }
  return PassToList(list, message, wParam, lParam);
}

LRESULT CALLBACK NutribeadChoiceProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_TAB) {
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    if (g_owner) g_owner->FocusNextControl(ControlId(combo), ShiftDown());
    return 0;
  }
  if (message == WM_CHAR && wParam == '\t') return 0;
  return g_comboProcedure ? CallWindowProcA(g_comboProcedure, combo, message, wParam, lParam)
                          : DefWindowProcA(combo, message, wParam, lParam);
}

// Enter, Tab and the loss of the focus keep the text, Escape drops it.
void RequestFinish(int keep) {
  if (!g_field.field || g_field.finishing) return;
  g_field.finishing = 1;
  g_field.keep = keep;
  g_field.text[0] = 0;
  if (keep) GetWindowTextA(g_field.field, g_field.text, static_cast<int>(sizeof g_field.text));
  PostMessageA(g_field.list, kFinishQuantityEdit, static_cast<WPARAM>(keep), 0);
}

LRESULT CALLBACK QuantityFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_TAB) {
        RequestFinish(1);
        return 0;
      }
      if (wParam == VK_ESCAPE) {
        RequestFinish(0);
        return 0;
      }
      break;
    case WM_CHAR:
      // The characters of those keys would only make the field beep.
      if (wParam == '\r' || wParam == '\t' || wParam == 27) return 0;
      break;
    case WM_KILLFOCUS:
      RequestFinish(1);
      break;
    default:
      break;
  }
  return g_fieldProcedure ? CallWindowProcA(g_fieldProcedure, field, message, wParam, lParam)
                          : DefWindowProcA(field, message, wParam, lParam);
}

// Replaces a window's procedure, keeping the class's original in saved.
int Subclass(HWND window, WNDPROC procedure, WNDPROC* saved) {
  const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  if (!previous) return 0;
  if (reinterpret_cast<WNDPROC>(previous) != procedure) *saved = reinterpret_cast<WNDPROC>(previous);
  return 1;
}

}  // namespace

int SubclassListBox(HWND list, NutribeadListOwner* owner) {
  if (!list) {
    ReportError(kSubclassFailed, "Error");
    return 0;
  }
  g_owner = owner;
  return Subclass(list, &NutribeadListProc, &g_listProcedure);
}

int SubclassChoiceList(HWND combo, NutribeadListOwner* owner) {
  if (!combo) return 0;
  g_owner = owner;
  return Subclass(combo, &NutribeadChoiceProc, &g_comboProcedure);
}

void ForgetListOwner(NutribeadListOwner* owner) {
  if (g_owner != owner) return;
  CancelQuantityField();
  g_owner = nullptr;
}

// LB_GETTEXT takes no buffer size: the length is asked first.
std::string ListBoxItemText(HWND list, int index) {
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 && copied <= length ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void CloseListPrompt(HWND list) {
  if (list) OnListPress(list, WM_LBUTTONDOWN);
}

int OpenQuantityField(HWND list, int index) {
  if (!list) return 0;
  CancelQuantityField();
  const int count = Index(SendMessageA(list, LB_GETCOUNT, 0, 0));
  if (index < 0 || index >= count) return 0;
  // Selecting the item scrolls it into view.
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  RECT row{};
  RECT client{};
  if (SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)) == LB_ERR ||
      !GetClientRect(list, &client))
    return 0;
  char text[kQuantityFieldSize];
  QuantityFieldText(ListBoxItemText(list, index).c_str(), text, sizeof text);
  const Rect r = QuantityFieldRect(row.top, row.bottom - row.top, client.bottom - client.top);
  HWND field = CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r.left, r.top,
                               r.Width(), r.Height(), list, nullptr, InstanceOf(list), nullptr);
  if (!field) return 0;
  SendMessageA(field, WM_SETFONT, static_cast<WPARAM>(SendMessageA(list, WM_GETFONT, 0, 0)), FALSE);
  SendMessageA(field, EM_LIMITTEXT, kQuantityFieldSize - 1, 0);
  Subclass(field, &QuantityFieldProc, &g_fieldProcedure);
  g_field = QuantityFieldState{};
  g_field.field = field;
  g_field.list = list;
  g_field.index = index;
  g_field.previousPrompts = PromptsAllowed();
  SetPromptsAllowed(0);
  SetFocus(field);
  SendMessageA(field, EM_SETSEL, 0, -1);
  return 1;
}

HWND QuantityField() { return g_field.field; }

void CancelQuantityField() {
  if (!g_field.field) return;
  const QuantityFieldState open = g_field;
  g_field = QuantityFieldState{};
  if (GetFocus() == open.field) SetFocus(open.list);
  DestroyWindow(open.field);
  SetPromptsAllowed(open.previousPrompts);
}
