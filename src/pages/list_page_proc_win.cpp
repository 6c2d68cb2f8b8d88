// The messages every list page answers alike.
#include "base/messages.h"
#include "pages/page_win.h"

LRESULT LISTPAGE::ListPageDefault(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      Paint(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_PAINT:
      return OnPaintMessage(mainWindow);
    case WM_SYSCOLORCHANGE:
      return 0;
    case WM_TIMER:
      PassTickToChildren(wParam, lParam);
      return 0;
    case WM_COMMAND:
      OnAnnotationNotification(wParam, lParam);
      break;
    case WM_COPY:
    case PM_PRINT:
      return PassToHypertext(message, wParam, lParam);
    case PM_MAILTEXT:
      return PassToHypertext(message, 0, reinterpret_cast<LPARAM>(Name()));
    case PM_REFRESHTEXT:
      if (hypertextWindow) InvalidateRect(hypertextWindow, nullptr, TRUE);
      return 0;
    case PM_REPAINT:
      if (hypertextWindow) InvalidateRect(hypertextWindow, nullptr, TRUE);
      InvalidateRect(mainWindow, nullptr, TRUE);
      return 0;
    case PM_GETLIST:
      return reinterpret_cast<LRESULT>(currentList);
    case PM_GETLISTRECT:
      return OnGetListRect(lParam);
    case PM_GETANNOTATIONEDIT:
      return reinterpret_cast<LRESULT>(annotationEditor);
    case PM_GETCAPTION:
      return reinterpret_cast<LRESULT>(CaptionText(0));
    default:
      break;
  }
  return DefWindowProcA(mainWindow, message, wParam, lParam);
}

// The background is painted by the erase that BeginPaint asks for; when
// that erase did not happen the page paints it here.
LRESULT LISTPAGE::OnPaintMessage(HWND mainWindow) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(mainWindow, &ps);
  if (dc && ps.fErase) Paint(dc);
  EndPaint(mainWindow, &ps);
  return 0;
}

LRESULT LISTPAGE::OnGetListRect(LPARAM lParam) const {
  if (RECT* out = reinterpret_cast<RECT*>(lParam)) *out = ToWinRect(Panes().list);
  return 0;
}

LRESULT LISTPAGE::PassToHypertext(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!hypertextWindow) return 0;
  return SendMessageA(hypertextWindow, message, wParam, lParam);
}

// A change in the annotation editor marks the note for saving; leaving the
// editor saves it.
void LISTPAGE::OnAnnotationNotification(WPARAM wParam, LPARAM lParam) {
  if (!annotationEditor || reinterpret_cast<HWND>(lParam) != annotationEditor) return;
  if (HIWORD(wParam) == EN_CHANGE && !showingAnnotation_) annotationChanged = 1;
  if (HIWORD(wParam) == EN_KILLFOCUS) SaveChangedAnnotation();
}
