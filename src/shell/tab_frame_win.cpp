#include "shell/tab_frame_win.h"

#include "shell/main_window_win.h"
#include "shell/prompt_state.h"
#include "shell/settings.h"
#include "shell/shell_requests.h"
#include "shell/shell_win.h"
#include "shell/tab_frame_layout.h"

namespace {
constexpr const char* kFrameClass = "Fernwise";
constexpr const char* kFrameTitle = "Fernwise";

// The frame keeps its TabFrame in its extra bytes, which hold a pointer.
TabFrame* Attached(HWND window) {
  return reinterpret_cast<TabFrame*>(GetWindowLongPtrA(window, 0));
}

void Attach(HWND window, TabFrame* frame) {
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(frame));
}

void SetSizeLimits(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kFrameMinWidth;
  info->ptMinTrackSize.y = kFrameMinHeight;
  info->ptMaxSize.x = info->ptMaxSize.y = 32000;
  info->ptMaxTrackSize.x = info->ptMaxTrackSize.y = 32000;
}

int StripCaptionHeight() { return GetSystemMetrics(SM_CYCAPTION); }

// The default background texture's palette goes to the front when the
// frame becomes active, so that hypertext backgrounds keep their colours
// on a 256-colour display.
LRESULT RealizeBackgroundPalette(HWND window) {
  auto palette = static_cast<HPALETTE>(TheSettings().backgroundPalette);
  if (!palette) return 0;
  HDC dc = GetDC(window);
  if (!dc) return 0;
  HPALETTE previous = SelectPalette(dc, palette, FALSE);
  UINT changed = RealizePalette(dc);
  if (previous) {
    SelectPalette(dc, previous, FALSE);
    RealizePalette(dc);
  }
  ReleaseDC(window, dc);
  return changed ? 1 : 0;
}
}  // namespace

TabFrame::~TabFrame() { DestroyWindowIfAny(); }

int TabFrame::Create(HINSTANCE instance, const int winSize[4]) {
  instance_ = instance;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExA(instance, kFrameClass, &wc)) {
    wc = WNDCLASSEXA{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "IDI_FERN");
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, "IDI_FERN", IMAGE_ICON, 16, 16, 0));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kFrameClass;
    if (!RegisterClassExA(&wc)) return 0;
  }
  // A stored rectangle of (0, 0, 0, 0) (first run) gives the minimum
  // tracking size, which the creation applies.
  window_ = CreateWindowExA(WS_EX_APPWINDOW, kFrameClass, kFrameTitle,
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, winSize[0], winSize[1],
                            winSize[2] - winSize[0], winSize[3] - winSize[1], nullptr, nullptr,
                            instance, this);
  if (!window_) return 0;
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  return 1;
}

HWND TabFrame::CreateMainWindow(const char* className, const char* title, DWORD style) {
  if (!window_) return nullptr;
  GetClientRect(window_, &client_);
  FrameClient client{client_.left, client_.top, client_.right, client_.bottom};
  PageArea area = PageAreaOf(client, StripCaptionHeight());
  HWND main = CreateWindowExA(0, className, title, style, area.x, area.y, area.width,
                              area.height, window_, nullptr, instance_, nullptr);
  if (main) LayOutPageArea();
  return main;
}

void TabFrame::DestroyWindowIfAny() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
}

void TabFrame::LayOutPageArea() {
  if (!window_) return;
  GetClientRect(window_, &client_);
  int caption = StripCaptionHeight();
  strip_ = client_;
  strip_.bottom = StripBottom(caption);
  HWND main = GetWindow(window_, GW_CHILD);
  if (!main) return;
  FrameClient client{client_.left, client_.top, client_.right, client_.bottom};
  PageArea area = PageAreaOf(client, caption);
  MoveWindow(main, area.x, area.y, area.width, area.height, TRUE);
}

void TabFrame::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (!dc) return;
  // The tab strip's gradient and the tabs are drawn once pages have tabs;
  // until then the strip is a plain fill in the shell colour.
  HBRUSH brush = Shell().drawing.brush.Get();
  FillRect(dc, &ps.rcPaint, brush ? brush : static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EndPaint(window_, &ps);
}

void TabFrame::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
  MoveWindow(window_, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
  LayOutPageArea();
  if (Shell().mainWindow) PostMessageA(Shell().mainWindow, WM_DISPLAYCHANGE, wParam, lParam);
}

LRESULT CALLBACK TabFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      Attach(window, nullptr);
      break;
    case WM_CREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      auto* frame = static_cast<TabFrame*>(create->lpCreateParams);
      Attach(window, frame);
      if (frame) frame->window_ = window;
      return 0;
    }
    case WM_GETMINMAXINFO:  // arrives before the creation message
      SetSizeLimits(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    default:
      break;
  }
  TabFrame* frame = Attached(window);
  if (!frame) return DefWindowProcA(window, message, wParam, lParam);
  return frame->Handle(message, wParam, lParam);
}

LRESULT TabFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCDESTROY:
      // The last message: the main window has had its destroy handling
      // (which needs the frame's rectangle) and has asked the loop to end
      // with 0. Asking here, not on WM_DESTROY, keeps a quit request from
      // ending the message boxes of that saving before they are read.
      if (!MainWindowDestroyHandled()) PostQuitMessage(1);
      Attach(window_, nullptr);
      window_ = nullptr;
      return 0;
    case WM_SIZE:
      InvalidateRect(window_, nullptr, FALSE);
      LayOutPageArea();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers the whole client area
    case WM_GETICON:
      return static_cast<LRESULT>(
          GetClassLongPtrA(window_, wParam == ICON_SMALL ? GCLP_HICONSM : GCLP_HICON));
    case WM_DISPLAYCHANGE:
      OnDisplayChange(wParam, lParam);
      return 0;
    case WM_ACTIVATEAPP:
      SetPromptsAllowed(wParam != FALSE);
      break;
    case WM_QUERYNEWPALETTE:
      return RealizeBackgroundPalette(window_);
    case WM_PALETTECHANGED:
      if (Shell().mainWindow) SendMessageA(Shell().mainWindow, message, wParam, lParam);
      return 0;
    default:
      break;
  }
  if (message == FM_CLOSE) {
    DestroyWindow(window_);
    return 0;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}
