#include "controls/button_row_win.h"

#include <cstring>

#include "controls/zoom_rect_win.h"
#include "base/messages.h"
#include "controls/pane_frame_win.h"
#include "controls/button_row_layout.h"
#include "controls/picture_button_win.h"
#include "controls/prompt_win.h"

namespace {
constexpr const char* kRowClass = "BtnRow";
constexpr const char* kRowTitle = "Mouse Position";
constexpr UINT_PTR kRowTimerId = 1;
constexpr UINT kRowTimerMs = 100;

// The row keeps its ButtonRow in its extra bytes, which hold a pointer.
using ButtonRowWindow = WindowObject<ButtonRow>;

int RegisterRowClass(HINSTANCE instance, WNDPROC procedure) {
  return RegisterObjectClass(instance, kRowClass, procedure);
}

void GlyphSize(HBITMAP bitmap, int* width, int* height) {
  BITMAP info{};
  if (bitmap && GetObjectA(bitmap, sizeof info, &info)) {
    *width = info.bmWidth;
    *height = info.bmHeight;
  } else {
    *width = *height = 0;
  }
}

void DeleteBitmaps(PictureButton* b) {
  if (b->selectedBitmap && b->selectedBitmap != b->normalBitmap) DeleteObject(SelectedBitmap(*b));
  if (b->normalBitmap) DeleteObject(NormalBitmap(*b));
  b->selectedBitmap = b->normalBitmap = nullptr;
}
}  // namespace

ButtonRow::ButtonRow(HBRUSH brush, HPEN lightPen, HPEN darkPen)
    : brush_(brush), lightPen_(lightPen), darkPen_(darkPen) {}

ButtonRow::~ButtonRow() { Destroy(); }

int ButtonRow::AddButton(HBITMAP selected, HBITMAP normal, const char* promptText,
                         unsigned commandId) {
  PictureButton b;
  b.selectedBitmap = selected;
  b.normalBitmap = normal ? normal : selected;
  b.commandId = static_cast<std::uint16_t>(commandId);
  GlyphSize(NormalBitmap(b), &b.glyphWidth, &b.glyphHeight);
  SetPromptText(&b, promptText);
  const int index = buttons_.Add(b);
  if (index < 0) DeleteBitmaps(&b);
  return index;
}

int ButtonRow::AddButton(const char* selectedName, const char* normalName, const char* promptText,
                         unsigned commandId) {
  HBITMAP selected = LoadGlyph(selectedName);
  const int same = !normalName || (selectedName && std::strcmp(selectedName, normalName) == 0);
  HBITMAP normal = same ? nullptr : LoadGlyph(normalName);
  return AddButton(selected, normal, promptText, commandId);
}

HWND ButtonRow::Create(HWND parent, int centreX, int centreY) {
  if (!parent || window_) return window_;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
  if (!RegisterRowClass(instance, ButtonRowWindow::Procedure)) return nullptr;
  RegisterPromptClass(instance);
  Rect r = ButtonRowRect(centreX, centreY, buttons_.Count(), GetSystemMetrics(SM_CYCAPTION));
  parent_ = parent;
  CreateWindowExA(0, kRowClass, kRowTitle, WS_CHILD, r.left, r.top, r.Width(), r.Height(), parent, nullptr,
                  instance, this);
  return window_;
}

int ButtonRow::Select(int index, int notify) {
  const int previous = selected_;
  if (!buttons_.Valid(index)) return previous;
  DrawButton(selected_, 0);
  selected_ = index;
  DrawButton(selected_, 1);
  if (notify && parent_) SendMessageA(parent_, PM_SETMODE, 0, buttons_.At(index).commandId);
  return previous;
}

void ButtonRow::Destroy() {
  if (window_ && IsWindow(window_)) {
    HWND window = window_;
    DestroyWindow(window);
    if (IsWindow(window)) ButtonRowWindow::Attach(window, nullptr);
  }
  window_ = nullptr;
  for (int i = 0; i < buttons_.Count(); ++i) DeleteBitmaps(&buttons_.At(i));
  buttons_.Clear();
  hover_ = PictureButtonHover{};
}

LRESULT ButtonRow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetTimer(window_, kRowTimerId, kRowTimerMs, nullptr);
      return 0;
    case WM_SIZE:
      LayOutRowButtons(&buttons_, HIWORD(lParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting fills the whole row
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftDown(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_TIMER:
      if (wParam == kRowTimerId) RunButtonPrompts(window_, buttons_, &hover_, &prompt_, 0);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcA(window_, message, wParam, lParam);
  }
}

void ButtonRow::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (!dc) return;
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, brush_ ? brush_ : GetSysColorBrush(COLOR_BTNFACE));
  const FrameDrawing drawing{brush_, lightPen_, darkPen_, 0};
  for (int i = 0; i < buttons_.Count(); ++i)
    DrawRowButton(dc, drawing, buttons_.At(i), i == selected_);
  EndPaint(window_, &ps);
}

void ButtonRow::DrawButton(int index, int pressed) {
  if (!buttons_.Valid(index) || !window_) return;
  HDC dc = GetDC(window_);
  if (!dc) return;
  DrawRowButton(dc, {brush_, lightPen_, darkPen_, 0}, buttons_.At(index), pressed);
  ReleaseDC(window_, dc);
}

void ButtonRow::OnLeftDown(int x, int y) {
  ClosePrompt(&prompt_);
  DrawButton(selected_, 0);
  const int hit = buttons_.LastAt(x, y);
  if (hit >= 0) selected_ = hit;
  DrawButton(selected_, 1);
  if (parent_) {
    RECT listPane{};
    SendMessageA(parent_, PM_GETLISTRECT, 0, reinterpret_cast<LPARAM>(&listPane));
    POINT at{x, y};
    ClientToScreen(window_, &at);
    ZoomToRect(at.x, at.y, parent_, listPane);
  }
  if (parent_ && buttons_.Valid(selected_))
    SendMessageA(parent_, PM_SETMODE, 0, buttons_.At(selected_).commandId);
}

void ButtonRow::OnDestroy() {
  ClosePrompt(&prompt_);
  KillTimer(window_, kRowTimerId);
}
