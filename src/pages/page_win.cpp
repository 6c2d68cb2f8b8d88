#include "pages/page_win.h"

#include "pages/page_colour.h"
#include "base/messages.h"
#include "base/path_util.h"

static_assert(kWmUser == WM_USER, "page requests are numbered from WM_USER");

namespace {
// The colour as the main window's device shows it; the colour itself when
// the device cannot be asked.
COLORREF NearestColour(HWND mainWindow, COLORREF colour) {
  WindowDC dc(mainWindow);
  if (!dc) return colour;
  const COLORREF nearest = GetNearestColor(dc.Get(), colour);
  return nearest == CLR_INVALID ? colour : nearest;
}
}  // namespace

PAGE::PAGE(HWND mainWindow, const char* name, const char* helpKeyword, RgbColour defaultColour)
    : mainWindow_(mainWindow) {
  CopyText(name_, sizeof name_, name ? name : "");
  CopyText(helpKeyword_, sizeof helpKeyword_, helpKeyword ? helpKeyword : "");
  const RgbColour stored = ReadPageColour(name_, defaultColour);
  colour_ = NearestColour(mainWindow_, ToColorRef(stored));
  const RgbColour shown = FromColorRef(colour_);
  lightShade_ = ToColorRef(::LightShade(shown));
  darkShade_ = ToColorRef(::DarkShade(shown));
  brush_.Reset(CreateSolidBrush(colour_));
  lightPen_.Reset(CreatePen(PS_SOLID, 1, lightShade_));
  darkPen_.Reset(CreatePen(PS_SOLID, 1, darkShade_));
}

// Written with the colour in use, so a start with the colour-reset switch
// makes the defaults permanent. A failed write is of no consequence.
PAGE::~PAGE() { WritePageColour(name_, FromColorRef(colour_)); }

void PAGE::CreateChildren() {}
void PAGE::Show() {}
void PAGE::Hide() {}

void PAGE::AppendToHelpKeyword(const char* text) { AppendText(helpKeyword_, sizeof helpKeyword_, text); }

void PAGE::DrawPaneFrame(HDC dc, int l, int t, int r, int b, int fill) const {
  ::DrawPaneFrame(dc, Drawing(), Rect{l, t, r, b}, fill);
}

void PAGE::DrawRaisedBox(HDC dc, const RECT& r) const { ::DrawRaisedBox(dc, Drawing(), FromWinRect(r)); }

void PAGE::DrawPressedBox(HDC dc, const RECT& r) const { ::DrawPressedBox(dc, Drawing(), FromWinRect(r)); }
