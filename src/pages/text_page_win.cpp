#include "pages/text_page_win.h"

#include "controls/hyper_window_win.h"
#include "controls/zoom_rect_win.h"
#include "pages/page_defaults.h"
#include "tables/catalogue.h"
#include "base/messages.h"
#include "controls/prompt_win.h"
#include "base/path_util.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "tables/list_control_win.h"

namespace {

// The text pages' combo box as the TextPageList their choices work on.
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

int Index(LRESULT r) { return r < 0 ? -1 : static_cast<int>(r); }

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

// Enter in the edit field of a text page's list confirms the typed name as
// a click on an item does. A simple combo box does not report Enter typed in
// its edit field, so the field passes it on as the list's confirmed
// selection (CBN_SELENDOK to the combo box's parent). Every edit field of
// the class has the same procedure, so one saved procedure serves all the
// lists.
WNDPROC g_editProcedure = nullptr;

LRESULT CALLBACK ConfirmingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    HWND combo = GetParent(edit);
    HWND owner = combo ? GetParent(combo) : nullptr;
    if (owner)
      SendMessageA(owner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
    return 0;
  }
  // The character that follows would only make the field beep.
  if (message == WM_CHAR && wParam == '\r') return 0;
  return g_editProcedure ? CallWindowProcA(g_editProcedure, edit, message, wParam, lParam)
                         : DefWindowProcA(edit, message, wParam, lParam);
}

int ConfirmOnEnter(HWND combo) {
  if (!combo) return 0;
  HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
  if (!edit) return 0;
  const LONG_PTR previous =
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ConfirmingEditProc));
  if (!previous) return 0;
  if (reinterpret_cast<WNDPROC>(previous) != &ConfirmingEditProc)
    g_editProcedure = reinterpret_cast<WNDPROC>(previous);
  return 1;
}

// A simple combo box: the edit field over the sorted list.
constexpr DWORD kListStyle = WS_CHILD | WS_VSCROLL | CBS_SIMPLE | CBS_SORT | CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT;
// Control ids are looked for up to here; the main window has far fewer
// children.
constexpr int kLastListId = VITAMINS::kFirstListId + 1000;

constexpr const char* kListFailed = "CreateWindow call failed in VITAMINS::Activate()\nResources may be low.";
constexpr const char* kEditFieldPrompt = "Type here to find an item in the list.";

// The caption word of the page shown last; the caption index picks from
// here.
const char* g_captionTexts[1] = {""};
int g_livingPages = 0;
// "Show Abstract" hands the word on in a posted request, so it must outlive
// the sender's text.
char g_wordBuffer[kShownEntrySize];

}  // namespace

VITAMINS::VITAMINS(HWND mainWindow, HWND annotationEditor, const char* hypertextFile, const char* name, const char* captionWord,
                   RgbColour defaultColour, DataFile* table)
    : LISTPAGE(mainWindow, name, name, defaultColour) {
  AppendToHelpKeyword(kTextPageHelpSuffix);
  shownEntry_[0] = 0;
  captionWord_ = captionWord ? captionWord : "";
  table_ = table;
  CopyText(hypertextFile_, sizeof hypertextFile_, hypertextFile ? hypertextFile : "");
  Layout(mainWindow, 0);
  list_ = nullptr;
  hypertextWindow = nullptr;
  buttonRowWindow = nullptr;
  this->annotationEditor = annotationEditor;
  CreateList();
  ++g_livingPages;
  captionIndex_ = 0;
  LoadContent();
}

// Each page destroys its own list; the hypertext window goes with the main
// window (destroying it ends the message loop).
VITAMINS::~VITAMINS() {
  --g_livingPages;
  if (list_) DestroyWindow(list_);
  list_ = nullptr;
  currentList = nullptr;
  if (g_livingPages == 0 && buttonRowWindow) DestroyWindow(buttonRowWindow);
  buttonRowWindow = nullptr;
}

void VITAMINS::CreateList() {
  HWND main = MainWindow();
  int id = kFirstListId;
  while (id < kLastListId && GetDlgItem(main, id)) ++id;
  HINSTANCE instance = main ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(main, GWLP_HINSTANCE)) : nullptr;
  list_ = CreateWindowExA(0, "COMBOBOX", "", kListStyle, -10, -10, 5, 5, main,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (!list_) ReportError(kListFailed, "Error");
  ConfirmOnEnter(list_);
  currentList = list_;
}

void VITAMINS::LoadContent() {
  if (!list_ || !table_) return;
  WinListControl control(list_);
  table_->GetAllIntoList(&control);
}

void VITAMINS::CreateChildren() {
  if (!hypertextWindow) hypertextWindow = CreateHyperWindow(MainWindow(), kHypertextId);
}

void VITAMINS::Show() {
  g_captionTexts[0] = captionWord_;
  Layout(MainWindow(), 0);
  CreateChildren();
  PlaceChildren();
  ShowAnnotationOfShownEntry();
  if (!restoreChecked_) {
    restoreChecked_ = 1;
    RestoreSavedContent();
  }
}

void VITAMINS::Hide() {
  HideChild(list_);
  HideChild(hypertextWindow);
  HideChild(annotationEditor);
}

void VITAMINS::Relayout() { Layout(MainWindow(), 1); }

void VITAMINS::Paint(HDC dc) {
  LISTPAGE::Paint(dc);
  if (captionIndex_ >= 0 && captionIndex_ < static_cast<int>(sizeof g_captionTexts / sizeof g_captionTexts[0]))
    DrawCaptionText(dc, g_captionTexts[captionIndex_]);
}

// The entry of the last run comes back once, at the first Show, when the
// user keeps content between runs.
void VITAMINS::RestoreSavedContent() {
  if (!TheSettings().SaveContent || !list_) return;
  ComboTextPageList combo(list_);
  const int position = ReadSavedContent(Name(), combo.Count());
  if (position < 0) return;
  SendMessageA(list_, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  char text[kShownEntrySize];
  if (!combo.ItemText(position, text, sizeof text)) return;
  CopyText(shownEntry_, sizeof shownEntry_, text);
  ShowChosenEntry();
}

// ShowEntry lower-cases the key it is given; the shown entry keeps the
// list's spelling.
void VITAMINS::ShowChosenEntry() {
  CreateChildren();
  char key[kShownEntrySize];
  CopyText(key, sizeof key, shownEntry_);
  ShowEntry(hypertextWindow, hypertextFile_, key);
  ShowAnnotationOfShownEntry();
  if (hypertextWindow) SendMessageA(hypertextWindow, HW_CLEARHIGHLIGHTS, 0, 0);
}

void VITAMINS::ChooseListEntry() {
  if (!list_) return;
  ComboTextPageList combo(list_);
  if (ChooseEntry(combo, shownEntry_) >= 0) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ZoomToRect(cursor.x, cursor.y, MainWindow(), ToWinRect(Panes().hypertext));
    ShowChosenEntry();
  }
  WriteSavedContent(Name(), combo.Selection());
}

void VITAMINS::GoToName(const char* word) {
  ComboTextPageList combo(list_);
  if (!GoToWord(combo, word, shownEntry_)) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  ZoomToRect(cursor.x, cursor.y, MainWindow(), ToWinRect(Panes().hypertext));
  ShowChosenEntry();
}

LRESULT VITAMINS::OnShowAbstract(WPARAM askOnly, const char* word) {
  ComboTextPageList combo(list_);
  if (!IsPageEntry(combo, word)) return 0;
  if (askOnly) return 1;
  if (!CopyText(g_wordBuffer, sizeof g_wordBuffer, word)) return 0;
  PostMessageA(MainWindow(), PM_GOTONAME, 'V', reinterpret_cast<LPARAM>(g_wordBuffer));
  return 1;
}

void VITAMINS::ShowAnnotationOfShownEntry() {
  if (annotationEditor) SetWindowTextA(annotationEditor, "");
  annotationChanged = 0;
}

// As high as a window caption, across the top of the list pane: where the
// list's edit field lies.
RECT VITAMINS::EditFieldRegion() const {
  RECT r = ToWinRect(Panes().list);
  r.bottom = r.top + GetSystemMetrics(SM_CYCAPTION);
  return r;
}

void VITAMINS::OnListCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) == CBN_SELENDOK) ChooseListEntry();
}

void VITAMINS::OnTimer(WPARAM wParam, LPARAM lParam) {
  PassTickToChildren(wParam, lParam);
  const Settings& s = TheSettings();
  RegionPrompt(MainWindow(), kEditFieldPrompt, EditFieldRegion(), WM_TIMER, s.NewUserPrompt, s.NewUserDelay);
}

void VITAMINS::OnButtonPress() {
  const Settings& s = TheSettings();
  RegionPrompt(MainWindow(), kEditFieldPrompt, EditFieldRegion(), WM_LBUTTONUP, s.NewUserPrompt, s.NewUserDelay);
}

LRESULT VITAMINS::WindowProc(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
  FrameProc(mainWindow, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(mainWindow);
      return 0;
    case WM_CHAR:
      if (wParam == VK_ESCAPE) {
        DestroyWindow(mainWindow);
        return 0;
      }
      break;
    case WM_COMMAND:
      if (list_ && reinterpret_cast<HWND>(lParam) == list_) {
        OnListCommand(wParam, lParam);
        return 0;
      }
      if (annotationEditor && reinterpret_cast<HWND>(lParam) == annotationEditor &&
          HIWORD(wParam) == EN_KILLFOCUS) {
        annotationChanged = 0;
        return 0;
      }
      break;
    case WM_TIMER:
      OnTimer(wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonPress();
      break;
    default:
      if (message == PM_GOTONAME) {
        GoToName(reinterpret_cast<const char*>(lParam));
        return 0;
      }
      if (message == PM_SHOWABSTRACT) return OnShowAbstract(wParam, reinterpret_cast<const char*>(lParam));
      break;
  }
  return ListPageDefault(mainWindow, message, wParam, lParam);
}

std::unique_ptr<PAGE> MakeComponentsPage(HWND mainWindow, HWND annotationEditor) {
  return std::make_unique<VITAMINS>(mainWindow, annotationEditor, "hyprvita.fwd", kComponentsPage.name, "Components",
                                    kComponentsPage.colour, &ComponentTable());
}

std::unique_ptr<PAGE> MakeDictionaryPage(HWND mainWindow, HWND annotationEditor) {
  return std::make_unique<VITAMINS>(mainWindow, annotationEditor, "hyprdict.fwd", kDictionaryPage.name, "Terms",
                                    kDictionaryPage.colour, &DictionaryTable());
}
