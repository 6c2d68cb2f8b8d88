// The hypertext window's procedure: a switch that hands each message to its
// handler, and the window's extra words.
#include "controls/hyperwin_win.h"

#include "controls/hyperwin_documents.h"
#include "controls/hyperwin_state_win.h"
#include "base/messages.h"
#include "base/settings.h"

static_assert(PM_GOTONAME == WM_USER + 10 && HW_SETBACKGROUND == WM_USER + 16 &&
                  HW_SETHIGHLIGHTS == WM_USER + 22 && PM_MAILTEXT == WM_USER + 31,
              "request numbers count from WM_USER");

namespace {

constexpr WPARAM kEscape = 0x1B;

int Word(HWND window, int offset) { return static_cast<int>(GetWindowLongA(window, offset)); }
void SetWord(HWND window, int offset, LONG value) { SetWindowLongA(window, offset, value); }

void OnCreate(HWND window) {
  SetWord(window, kHyperExtraDocument, CreateHyperDocument());
  SendMessageA(window, HW_SETBACKGROUND, 0, 0);
  SetScrollPos(window, SB_VERT, 0, TRUE);
  ShowScrollBar(window, SB_VERT, TRUE);
  SetStoredScroll(window, 0);
}

void OnDestroy(HWND window) {
  HyperForgetHover(window);
  DeleteOwnTexture(window);
  DeleteHyperDocument(Word(window, kHyperExtraDocument));
  SetWord(window, kHyperExtraDocument, 0);
  // A hypertext window goes only with the main window, or when the user
  // closes it or types Esc in it: either way the run is over.
  PostQuitMessage(0);
}

void OnSize(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  if (HyperDocument* d = DocumentOf(window)) d->needsLayout = 1;
}

// A text of 64,000 characters or more is refused and the window keeps what
// it shows.
int OnSetText(HWND window, const char* text) {
  HyperDocument* d = DocumentOf(window);
  if (!d || !d->SetText(text)) return 0;
  InvalidateRect(window, nullptr, TRUE);
  SetScrollPos(window, SB_VERT, 0, TRUE);
  SetStoredScroll(window, 0);
  return 1;
}

void OnHighlights(HWND window, int count, const char* const* terms) {
  HyperDocument* d = DocumentOf(window);
  if (!d) return;
  if (terms && count > 0)
    d->SetHighlights(count, terms);
  else
    d->ClearHighlights();
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

HyperDocument* DocumentOf(HWND window) {
  return window ? HyperDocumentAt(Word(window, kHyperExtraDocument)) : nullptr;
}

int StoredScroll(HWND window) { return Word(window, kHyperExtraScroll); }

void SetStoredScroll(HWND window, int position) { SetWord(window, kHyperExtraScroll, position); }

BackgroundTexture OwnTexture(HWND window) {
  BackgroundTexture t;
  t.bitmap = LongToHandle(Word(window, kHyperExtraBitmap));
  t.palette = LongToHandle(Word(window, kHyperExtraPalette));
  DWORD size = static_cast<DWORD>(Word(window, kHyperExtraSize));
  t.width = LOWORD(size);
  t.height = HIWORD(size);
  return t;
}

// GDI handles carry 32 significant bits on every Windows, so they fit the
// window's 32-bit words.
void SetOwnTexture(HWND window, HBITMAP bitmap, HPALETTE palette, int width, int height) {
  DeleteOwnTexture(window);
  SetWord(window, kHyperExtraBitmap, HandleToLong(bitmap));
  SetWord(window, kHyperExtraPalette, HandleToLong(palette));
  SetWord(window, kHyperExtraSize, static_cast<LONG>(MAKELONG(width, height)));
}

void DeleteOwnTexture(HWND window) {
  if (HGDIOBJ bitmap = LongToHandle(Word(window, kHyperExtraBitmap))) DeleteObject(bitmap);
  if (HGDIOBJ palette = LongToHandle(Word(window, kHyperExtraPalette))) DeleteObject(palette);
  SetWord(window, kHyperExtraBitmap, 0);
  SetWord(window, kHyperExtraPalette, 0);
  SetWord(window, kHyperExtraSize, 0);
}

BackgroundTexture DefaultTexture() {
  const Settings& s = TheSettings();
  BackgroundTexture t;
  t.bitmap = s.backgroundBitmap;
  t.palette = s.backgroundPalette;
  t.width = s.backgroundWidth;
  t.height = s.backgroundHeight;
  return t;
}

Point DocumentPointOf(HWND window, const HyperDocument& document, int clientX, int clientY) {
  return ToDocument(clientX, clientY, GetScrollPos(window, SB_VERT), document.lineHeight);
}

HWND CreateHyperWindow(HWND parent, int id, DWORD style) {
  return CreateWindowExA(0, kHyperWinClass, "", style | WS_CHILD, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)),
                         nullptr);
}

HyperDocument* HyperWindowDocument(HWND window) {
  char name[16] = {};
  if (!window || !GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, kHyperWinClass) != 0)
    return nullptr;
  return DocumentOf(window);
}

LRESULT CALLBACK HyperWinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(window); break;
    case WM_DESTROY: OnDestroy(window); return 0;
    case WM_SIZE: OnSize(window); break;
    case WM_SETTEXT:
      if (!OnSetText(window, reinterpret_cast<const char*>(lParam))) return FALSE;
      break;
    case WM_PAINT: HyperPaint(window); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_ERASEBKGND:
      if (HyperEraseBackground(window, reinterpret_cast<HDC>(wParam))) return 1;
      break;
    case WM_SYSCOLORCHANGE: return 0;
    case WM_CHAR:
      if (wParam == kEscape) {
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_COMMAND: HyperMenuCommand(window, LOWORD(wParam)); break;
    case WM_TIMER: HyperTimerTick(window); break;
    case WM_VSCROLL: HyperScroll(window, wParam); break;
    case WM_MOUSEMOVE:
      HyperMouseMove(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    case WM_LBUTTONDOWN:
      HyperLeftButtonDown(window, static_cast<short>(LOWORD(lParam)),
                          static_cast<short>(HIWORD(lParam)));
      break;
    case WM_RBUTTONUP:
      HyperContextMenu(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    case WM_COPY: HyperCopy(window); return 0;
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wParam) != window) HyperPaletteChanged(window);
      break;
    default:
      if (message == HW_SETBACKGROUND) {
        HyperSetBackground(window, reinterpret_cast<const char*>(lParam));
        return 0;
      }
      if (message == HW_CLEARHIGHLIGHTS) {
        OnHighlights(window, 0, nullptr);
        return 0;
      }
      if (message == HW_SETHIGHLIGHTS) {
        OnHighlights(window, static_cast<int>(wParam), reinterpret_cast<const char* const*>(lParam));
        return 0;
      }
      if (message == PM_PRINT) {
        HyperPrint(window, reinterpret_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
      }
      if (message == PM_MAILTEXT) {
        HyperMail(window, reinterpret_cast<const char*>(lParam));
        return 0;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
