// The layout's surface over a GDI device context: a window's paint or
// window context, or a printer's. Fonts and pens made through it are owned
// by it; whatever it selected is put back before they are deleted.
#pragma once

#include <windows.h>

#include "hypertext/surface.h"
#include "win/gdi_handles_win.h"

class GdiSurface : public Surface {
 public:
  // view is the hypertext window whose client area and vertical scroll bar
  // the layout uses (also when dc is a printer's).
  GdiSurface(HDC dc, HWND view);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  int IsRasterDisplay() override;
  int HorizontalDpi() override;
  int VerticalDpi() override;
  int ScreenHeight() override;
  PageGeometry PhysicalPage() override;
  SurfaceRect ClientRect() override;
  void SetDotMapping(int width, int height) override;
  void SetWindowOrigin(int x, int y) override;
  int MakeFont(SurfaceFont slot, const FontRequest& wanted) override;
  void ReleaseObjects() override;
  TextSize MeasureText(SurfaceFont font, const char* text, int length) override;
  void DrawString(SurfaceFont font, int x, int y, const char* text, int length, Colour colour,
                  int opaque, Colour background) override;
  void DrawLine(int x0, int y0, int x1, int y1, Colour pen) override;
  int ScrollPosition() override;
  void SetScroll(const ScrollSetting& setting) override;
  int StartJob(const char* documentName) override;
  int StartPage() override;
  int EndPage() override;
  int EndJob() override;

 private:
  static constexpr int kPenCache = 8;
  struct Pen {
    Colour colour = 0;
    GdiPen pen;
  };

  void SelectFont(SurfaceFont font);
  void SelectPen(Colour colour);
  void Select(HGDIOBJ object, HGDIOBJ* original);

  HDC dc_;
  HWND view_;
  GdiFont fonts_[kSurfaceFontSlots];
  Pen pens_[kPenCache];
  int penCount_ = 0;
  HGDIOBJ originalFont_ = nullptr;  // what the device had before the first selection
  HGDIOBJ originalPen_ = nullptr;
  HGDIOBJ selectedFont_ = nullptr;
  HGDIOBJ selectedPen_ = nullptr;
};
