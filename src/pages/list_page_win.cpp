// LISTPAGE: the pane layout, the page background and frames, placing the
// child windows in their panes, the caption texts and passing the timer on.
#include "pages/page_win.h"

#include "controls/list_behaviour_win.h"
#include "controls/window_subclass_win.h"

namespace {
const char* g_captionTexts[LISTPAGE::kCaptionCount] = {""};
}  // namespace

LISTPAGE::LISTPAGE(HWND mainWindow, const char* name, const char* helpKeyword, RgbColour defaultColour)
    : PAGE(mainWindow, name, helpKeyword, defaultColour) {}

LISTPAGE::~LISTPAGE() {
  SaveChangedAnnotation();
  ReleaseAnnotationEditor();
}

void LISTPAGE::PublishCaption(const char* text) { g_captionTexts[0] = text ? text : ""; }

const char* LISTPAGE::CaptionText(int index) {
  return index >= 0 && index < kCaptionCount ? g_captionTexts[index] : nullptr;
}

void LISTPAGE::SetButtonRowSize(int width, int top, int bottom) {
  buttonRowWidth_ = width;
  buttonRowTop_ = top;
  buttonRowBottom_ = bottom;
}

void LISTPAGE::Layout(HWND mainWindow, int reset) {
  RECT client;
  if (!mainWindow || !GetClientRect(mainWindow, &client)) return;
  layout_.SetButtonRow(buttonRowWindow != nullptr, buttonRowWidth_, buttonRowTop_, buttonRowBottom_);
  layout_.Layout(FromWinRect(client), GetSystemMetrics(SM_CYCAPTION), Name(), reset);
}

void LISTPAGE::Paint(HDC dc) {
  if (!dc) return;
  RECT client;
  if (GetClientRect(MainWindow(), &client)) FillRect(dc, &client, Brush());
  const PaneSet& p = layout_.Panes();
  const Rect* framed[] = {&p.list, &p.caption, &p.hypertext, &p.annotation, &p.picture};
  for (const Rect* r : framed) DrawPaneFrame(dc, r->left, r->top, r->right, r->bottom, 0);
}

void LISTPAGE::PlaceChildren() const {
  const PaneSet& p = layout_.Panes();
  PlaceInPane(hypertextWindow, p.hypertext);
  PlaceInPane(annotationEditor, p.annotation);
  PlaceInPane(currentList, p.list);
  PlaceInPane(buttonRowWindow, p.buttonRow);
  if (pictureWindow) {
    Rect picture = p.picture;
    picture.top += layout_.Basis().u;
    PlaceInPane(pictureWindow, picture);
  }
}

void LISTPAGE::DrawCaptionText(HDC dc, const char* text, UINT extraFormat) const {
  if (!dc || !text) return;
  const Rect& c = layout_.Panes().caption;
  RECT r{c.left + 4, c.top + 4, c.right - 4, c.bottom};
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | extraFormat);
  if (previousMode) SetBkMode(dc, previousMode);
}

void LISTPAGE::PassTickToChildren(WPARAM wParam, LPARAM lParam) const {
  if (hypertextWindow) PostMessageA(hypertextWindow, WM_TIMER, wParam, lParam);
  HWND list = InnerList(currentList);
  if (TakesPageTicks(list)) PostMessageA(list, WM_TIMER, wParam, lParam);
  if (TakesPageTicks(annotationEditor)) PostMessageA(annotationEditor, WM_TIMER, wParam, lParam);
}
