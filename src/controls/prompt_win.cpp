#include "controls/prompt_win.h"

#include "controls/prompt_placement.h"
#include "controls/prompt_state.h"
#include "controls/prompt_text.h"

namespace {
constexpr const char* kPromptClass = "PromptWin";
constexpr UINT_PTR kPromptTimerId = 42;

HWND g_current = nullptr;

// The tick count lives in the window's extra bytes.
int Ticks(HWND window) { return static_cast<int>(GetWindowLongPtrA(window, 0)); }
void SetTicks(HWND window, int ticks) { SetWindowLongPtrA(window, 0, ticks); }

void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (!dc) return;
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
  static char title[kPromptTextSize];
  GetWindowTextA(window, title, sizeof title);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  DrawTextA(dc, title, -1, &client, DT_WORDBREAK | DT_NOPREFIX);
  EndPaint(window, &ps);
}

void OnTimer(HWND window, WPARAM id) {
  if (id != kPromptTimerId) return;
  int ticks = Ticks(window);
  const int over = PromptTick(&ticks);
  SetTicks(window, ticks);
  if (over) DestroyWindow(window);
}

LRESULT CALLBACK PromptWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetTicks(window, 0);
      SetTimer(window, kPromptTimerId, kPromptTickMs, nullptr);
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting fills the whole window
    case WM_TIMER:
      OnTimer(window, wParam);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // a note, never the active window
    case WM_DESTROY:
      KillTimer(window, kPromptTimerId);
      if (g_current == window) g_current = nullptr;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

HINSTANCE InstanceOf(HWND window) {
  HINSTANCE instance =
      window ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) : nullptr;
  return instance ? instance : GetModuleHandleA(nullptr);
}

// The text's size word-wrapped at a third of the screen's width, in the
// owner's device-context font (the font the prompt paints in).
SIZE MeasureText(HWND owner, const char* text, int wrapWidth) {
  SIZE size{0, 0};
  HDC dc = GetDC(owner);
  if (!dc) return size;
  RECT r{0, 0, wrapWidth, 0};
  DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  ReleaseDC(owner, dc);
  size.cx = r.right - r.left;
  size.cy = r.bottom - r.top;
  return size;
}
}  // namespace

int RegisterPromptClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  if (GetClassInfoA(instance, kPromptClass, &wc)) return 1;
  wc = WNDCLASSA{};
  wc.style = CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = PromptWindowProc;
  wc.cbClsExtra = 4;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = nullptr;
  wc.lpszClassName = kPromptClass;
  return RegisterClassA(&wc) != 0;
}

HWND CreatePrompt(HWND owner, const char* text, const POINT* point) {
  static char shown[kPromptTextSize];
  PreparePromptText(text, shown, sizeof shown);

  PromptScreen screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                      GetSystemMetrics(SM_CYCURSOR)};
  POINT mouse{0, 0};
  GetCursorPos(&mouse);
  SIZE text_size = MeasureText(owner, shown, PromptWrapWidth(screen.width));
  Point at{point ? static_cast<int>(point->x) : 0, point ? static_cast<int>(point->y) : 0};
  Rect box = PlacePrompt({static_cast<int>(mouse.x), static_cast<int>(mouse.y)},
                              point ? &at : nullptr, text_size.cx, text_size.cy, screen);

  HWND focus = GetFocus();
  if (g_current && IsWindow(g_current)) DestroyWindow(g_current);
  g_current = nullptr;

  HINSTANCE instance = InstanceOf(owner);
  if (!RegisterPromptClass(instance)) return nullptr;
  HWND prompt = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOPARENTNOTIFY, kPromptClass, shown,
                                WS_POPUP | WS_BORDER, box.left, box.top, box.Width(), box.Height(), owner,
                                nullptr, instance, nullptr);
  if (!prompt) return nullptr;
  // Shown without taking the activation, so the frame stays the active
  // window and the keyboard focus stays where it was.
  ShowWindow(prompt, SW_SHOWNOACTIVATE);
  UpdateWindow(prompt);
  if (focus && IsWindow(focus) && GetFocus() != focus) SetFocus(focus);
  g_current = prompt;
  return prompt;
}

HWND CurrentPrompt() { return g_current; }

int PromptIsOpen(HWND remembered) { return remembered && remembered == g_current; }

void ClosePrompt(HWND* remembered) {
  if (!remembered) return;
  if (PromptIsOpen(*remembered) && IsWindow(*remembered)) DestroyWindow(*remembered);
  *remembered = nullptr;
}
