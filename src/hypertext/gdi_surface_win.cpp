#include "hypertext/gdi_surface_win.h"

#include <cstring>

GdiSurface::GdiSurface(HDC dc, HWND view) : dc_(dc), view_(view) {}

GdiSurface::~GdiSurface() { ReleaseObjects(); }

int GdiSurface::IsRasterDisplay() { return GetDeviceCaps(dc_, TECHNOLOGY) == DT_RASDISPLAY; }

int GdiSurface::HorizontalDpi() { return GetDeviceCaps(dc_, LOGPIXELSX); }

int GdiSurface::VerticalDpi() { return GetDeviceCaps(dc_, LOGPIXELSY); }

int GdiSurface::ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

PageGeometry GdiSurface::PhysicalPage() {
  PageGeometry page;
  page.width = GetDeviceCaps(dc_, PHYSICALWIDTH);
  page.height = GetDeviceCaps(dc_, PHYSICALHEIGHT);
  page.offsetX = GetDeviceCaps(dc_, PHYSICALOFFSETX);
  page.offsetY = GetDeviceCaps(dc_, PHYSICALOFFSETY);
  page.resolutionX = GetDeviceCaps(dc_, HORZRES);
  return page;
}

SurfaceRect GdiSurface::ClientRect() {
  RECT r = {};
  if (!view_ || !GetClientRect(view_, &r)) return SurfaceRect{};
  return SurfaceRect{r.left, r.top, r.right, r.bottom};
}

void GdiSurface::SetDotMapping(int width, int height) {
  SetMapMode(dc_, MM_ANISOTROPIC);
  SetWindowExtEx(dc_, width, height, nullptr);
  SetViewportExtEx(dc_, width, height, nullptr);
}

void GdiSurface::SetWindowOrigin(int x, int y) { SetWindowOrgEx(dc_, x, y, nullptr); }

void GdiSurface::Select(HGDIOBJ object, HGDIOBJ* original) {
  HGDIOBJ previous = SelectObject(dc_, object);
  if (previous && previous != HGDI_ERROR && !*original) *original = previous;
}

int GdiSurface::MakeFont(SurfaceFont slot, const FontRequest& wanted) {
  int i = static_cast<int>(slot);
  if (i < 0 || i >= kSurfaceFontSlots) return 0;
  LOGFONTA lf = {};
  lf.lfHeight = wanted.height;
  lf.lfWeight = wanted.weight;
  lf.lfItalic = wanted.italic ? 1 : 0;
  lf.lfPitchAndFamily = static_cast<BYTE>(wanted.family);
  if (wanted.face) lstrcpynA(lf.lfFaceName, wanted.face, LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&lf);
  if (fonts_[i].Get() && fonts_[i].Get() == selectedFont_ && originalFont_) {
    SelectObject(dc_, originalFont_);
    selectedFont_ = originalFont_;
  }
  fonts_[i].Reset(font);
  return font != nullptr;
}

void GdiSurface::SelectFont(SurfaceFont font) {
  int i = static_cast<int>(font);
  HGDIOBJ wanted = (i >= 0 && i < kSurfaceFontSlots) ? fonts_[i].Get() : nullptr;
  if (!wanted) wanted = originalFont_ ? originalFont_ : GetStockObject(SYSTEM_FONT);
  if (wanted == selectedFont_) return;
  Select(wanted, &originalFont_);
  selectedFont_ = wanted;
}

void GdiSurface::SelectPen(Colour colour) {
  HGDIOBJ wanted = nullptr;
  for (int i = 0; i < penCount_; ++i)
    if (pens_[i].colour == colour) wanted = pens_[i].pen.Get();
  if (!wanted) {
    if (penCount_ == kPenCache) {
      // Only so many colours are in use at once; start the cache over.
      if (originalPen_) SelectObject(dc_, originalPen_);
      selectedPen_ = originalPen_;
      for (Pen& p : pens_) p.pen.Reset();
      penCount_ = 0;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    if (!pen) return;
    pens_[penCount_].colour = colour;
    pens_[penCount_].pen.Reset(pen);
    ++penCount_;
    wanted = pen;
  }
  if (wanted == selectedPen_) return;
  Select(wanted, &originalPen_);
  selectedPen_ = wanted;
}

void GdiSurface::ReleaseObjects() {
  if (originalFont_) SelectObject(dc_, originalFont_);
  if (originalPen_) SelectObject(dc_, originalPen_);
  selectedFont_ = originalFont_;
  selectedPen_ = originalPen_;
  for (GdiFont& f : fonts_) f.Reset();
  for (Pen& p : pens_) p.pen.Reset();
  penCount_ = 0;
}

TextSize GdiSurface::MeasureText(SurfaceFont font, const char* text, int length) {
  SIZE size = {};
  SelectFont(font);
  if (length > 0 && GetTextExtentPoint32A(dc_, text, length, &size)) return TextSize{size.cx, size.cy};
  // A blank's height still tells the line height of an empty text.
  if (GetTextExtentPoint32A(dc_, " ", 1, &size)) return TextSize{0, size.cy};
  return TextSize{};
}

void GdiSurface::DrawString(SurfaceFont font, int x, int y, const char* text, int length,
                            Colour colour, int opaque, Colour background) {
  if (length <= 0) return;
  SelectFont(font);
  SetTextColor(dc_, colour);
  if (opaque) {
    SetBkColor(dc_, background);
    SetBkMode(dc_, OPAQUE);
  } else {
    SetBkMode(dc_, TRANSPARENT);
  }
  ExtTextOutA(dc_, x, y, 0, nullptr, text, static_cast<UINT>(length), nullptr);
  if (opaque) SetBkMode(dc_, TRANSPARENT);
}

void GdiSurface::DrawLine(int x0, int y0, int x1, int y1, Colour pen) {
  SelectPen(pen);
  MoveToEx(dc_, x0, y0, nullptr);
  LineTo(dc_, x1, y1);
}

int GdiSurface::ScrollPosition() { return view_ ? GetScrollPos(view_, SB_VERT) : 0; }

void GdiSurface::SetScroll(const ScrollSetting& setting) {
  if (!view_) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = setting.min;
  si.nMax = setting.max;
  si.nPage = static_cast<UINT>(setting.page < 0 ? 0 : setting.page);
  si.nPos = setting.pos;
  SetScrollInfo(view_, SB_VERT, &si, TRUE);
}

int GdiSurface::StartJob(const char* documentName) {
  DOCINFOA info = {};
  info.cbSize = sizeof info;
  info.lpszDocName = documentName;
  return StartDocA(dc_, &info) > 0;
}

int GdiSurface::StartPage() { return ::StartPage(dc_) > 0; }

int GdiSurface::EndPage() { return ::EndPage(dc_) > 0; }

int GdiSurface::EndJob() { return EndDoc(dc_) > 0; }
