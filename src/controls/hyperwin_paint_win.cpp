// Painting the hypertext window: the build pass when the text or the size
// changed, then the paint pass.
#include <windows.h>

#include "hypertext/gdi_surface_win.h"
#include "controls/hyperwin_state_win.h"
#include "hypertext/layout_text.h"
#include "base/wait_cursor.h"

namespace {

// A device context of the window for the build pass.
class BuildContext {
 public:
  explicit BuildContext(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~BuildContext() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  BuildContext(const BuildContext&) = delete;
  BuildContext& operator=(const BuildContext&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

void BuildPass(HWND window, HyperDocument& document) {
  // Cleared first: a message box at the end of the pass lets another paint
  // request in, which must not build again.
  document.needsLayout = 0;
  WaitCursor wait;
  BuildContext dc(window);
  if (!dc.Get()) return;
  GdiSurface surface(dc.Get(), window);
  LayoutText(surface, document, 1);
}

}  // namespace

void HyperPaint(HWND window) {
  HyperDocument* document = DocumentOf(window);
  if (document && document->needsLayout) BuildPass(window, *document);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (dc && document) {
    SetBkMode(dc, TRANSPARENT);
    GdiSurface surface(dc, window);
    LayoutText(surface, *document, 0);
  }
  EndPaint(window, &ps);
}
