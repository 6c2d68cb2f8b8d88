#include "controls/button_bar_win.h"

#include "controls/pane_frame_win.h"
#include "controls/button_bar_layout.h"
#include "win/gdi_handles_win.h"
#include "controls/picture_button_win.h"
#include "controls/prompt_state.h"
#include "controls/prompt_win.h"
#include "base/messages.h"

namespace {
constexpr const char* kBarClass = "BUTTONBAR";
constexpr const char* kBarTitle = "Mouse Position";
constexpr const char* kHint = "Press F1 for Help";
constexpr const char* kHelpKeyword = "Button bar";
constexpr UINT_PTR kBarTimerId = 1;
constexpr UINT kBarTimerMs = 100;
constexpr UINT kHelpCommand = 20013;

BarHelpHandler g_help = nullptr;

// The bar keeps its ButtonBar in its extra bytes, which hold a pointer.
using ButtonBarWindow = WindowObject<ButtonBar>;

int RegisterBarClass(HINSTANCE instance, WNDPROC procedure) {
  return RegisterObjectClass(instance, kBarClass, procedure);
}
}  // namespace

void SetButtonBarHelp(BarHelpHandler handler) { g_help = handler; }

ButtonBar::~ButtonBar() { Destroy(); }

int ButtonBar::AddButton(HBITMAP bitmap, const char* promptText, unsigned commandId) {
  PictureButton b;
  b.normalBitmap = bitmap;
  b.commandId = static_cast<std::uint16_t>(commandId);
  SetPromptText(&b, promptText);
  const int index = buttons_.Add(b);
  if (index < 0 && bitmap) DeleteObject(bitmap);
  if (index >= 0 && window_) {
    RECT client;
    GetClientRect(window_, &client);
    OnSize(client.bottom - client.top);
    InvalidateRect(window_, nullptr, TRUE);
  }
  return index;
}

int ButtonBar::Layout(HWND parent, int side, int repaint) {
  if (!parent) return 0;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
  if (!classRegistered_) classRegistered_ = RegisterBarClass(instance, ButtonBarWindow::Procedure);
  if (!classRegistered_) return 0;
  RECT client{};
  GetClientRect(parent, &client);
  Rect r = ButtonBarRect(side, client.right - client.left, client.bottom - client.top);
  if (!window_) {
    parent_ = parent;
    CreateWindowExA(0, kBarClass, kBarTitle, WS_CHILD, r.left, r.top, r.Width(), r.Height(), parent,
                    nullptr, instance, this);
    if (!window_) return 0;
  } else {
    MoveWindow(window_, r.left, r.top, r.Width(), r.Height(), TRUE);
  }
  if (repaint) InvalidateRect(window_, nullptr, TRUE);
  ShowWindow(window_, SW_SHOW);
  return 1;
}

void ButtonBar::Destroy() {
  for (int i = 0; i < buttons_.Count(); ++i) {
    PictureButton& b = buttons_.At(i);
    if (b.normalBitmap) DeleteObject(NormalBitmap(b));
    b.normalBitmap = nullptr;
  }
  buttons_.Clear();
  pressed_ = -1;
  hover_ = PictureButtonHover{};
  if (window_ && IsWindow(window_)) {
    HWND window = window_;
    DestroyWindow(window);
    if (IsWindow(window)) ButtonBarWindow::Attach(window, nullptr);
  }
  window_ = nullptr;
}

LRESULT ButtonBar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetTimer(window_, kBarTimerId, kBarTimerMs, nullptr);
      return 0;
    case WM_SIZE:
      OnSize(HIWORD(lParam));
      return 0;
    case WM_ERASEBKGND:
      OnEraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftDown(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_LBUTTONUP:
      OnLeftUp();
      return 0;
    case WM_RBUTTONUP:
      OnRightUp();
      return 0;
    case WM_TIMER:
      if (wParam == kBarTimerId) RunButtonPrompts(window_, buttons_, &hover_, &prompt_, 1);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcA(window_, message, wParam, lParam);
  }
}

void ButtonBar::OnSize(int height) { LayOutBarButtons(&buttons_, height); }

void ButtonBar::OnEraseBackground(HDC dc) {
  if (!dc) return;
  RECT client;
  GetClientRect(window_, &client);
  FrameDrawing drawing = drawing_;
  // Without the shell's objects (they could not be made) the bar is drawn
  // in the system's button face.
  if (!drawing.brush) drawing.brush = GetSysColorBrush(COLOR_BTNFACE);
  DrawPaneFrame(dc, drawing, FromWinRect(client), 1);
}

void ButtonBar::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (!dc) return;
  FrameDrawing drawing = drawing_;
  if (!drawing.brush) drawing.brush = GetSysColorBrush(COLOR_BTNFACE);
  for (int i = 0; i < buttons_.Count(); ++i) DrawBarButton(dc, drawing, buttons_.At(i), i == pressed_);
  RECT client;
  GetClientRect(window_, &client);
  SIZE text{0, 0};
  const int length = lstrlenA(kHint);
  GetTextExtentPoint32A(dc, kHint, length, &text);
  Point at = BarHintOrigin(client.right, client.bottom, text.cx, text.cy);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, at.x, at.y, kHint, length);
  EndPaint(window_, &ps);
}

void ButtonBar::DrawButton(int index, int pressed) {
  if (!buttons_.Valid(index) || !window_) return;
  WindowDC dc(window_);
  if (!dc) return;
  FrameDrawing drawing = drawing_;
  if (!drawing.brush) drawing.brush = GetSysColorBrush(COLOR_BTNFACE);
  DrawBarButton(dc.Get(), drawing, buttons_.At(index), pressed);
}

void ButtonBar::OnLeftDown(int x, int y) {
  ClosePrompt(&prompt_);
  if (pressed_ >= 0) DrawButton(pressed_, 0);
  const int hit = buttons_.LastAt(x, y);
  if (hit >= 0) pressed_ = hit;
  if (pressed_ >= 0) DrawButton(pressed_, 1);
  SetCapture(window_);
}

// The command runs wherever the mouse is released: a press is a choice.
void ButtonBar::OnLeftUp() {
  HWND window = window_;
  if (buttons_.Valid(pressed_) && parent_)
    PostMessageA(parent_, PM_SETMODE, buttons_.At(pressed_).commandId, 0);
  ReleaseCapture();
  if (window && IsWindow(window) && window_) {
    DrawButton(pressed_, 0);
    pressed_ = -1;
  }
}

void ButtonBar::OnRightUp() {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendMenuA(menu, MF_STRING, kHelpCommand, "&Help");
  ClosePrompt(&prompt_);
  POINT at{0, 0};
  GetCursorPos(&at);
  UINT chosen = 0;
  {
    PromptsHeldBack whileOpen;
    chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y,
                                              0, window_, nullptr));
  }
  DestroyMenu(menu);
  if (chosen == kHelpCommand && g_help) g_help(kHelpKeyword);
}

void ButtonBar::OnDestroy() {
  ClosePrompt(&prompt_);
  KillTimer(window_, kBarTimerId);
  if (GetCapture() == window_) ReleaseCapture();
}
