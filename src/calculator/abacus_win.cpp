#include "calculator/abacus_win.h"

#include "base/colour.h"
#include "win/gdi_handles_win.h"

namespace {

// Draws the shapes of DrawAbacus, selecting each shape's brush when it
// differs from the one before.
class GdiAbacusPainter : public AbacusPainter {
 public:
  GdiAbacusPainter(HDC dc, HBRUSH page, HBRUSH rod, HBRUSH bead)
      : dc_(dc), page_(page), rod_(rod), bead_(bead) {}
  GdiAbacusPainter(const GdiAbacusPainter&) = delete;
  GdiAbacusPainter& operator=(const GdiAbacusPainter&) = delete;

  void Rectangle(AbacusBrush brush, const Rect& r) override {
    Use(brush);
    ::Rectangle(dc_, r.left, r.top, r.right, r.bottom);
  }
  void Polygon(AbacusBrush brush, const AbacusPoint* points, int count) override {
    Use(brush);
    POINT p[kHexagonPoints];
    if (count > kHexagonPoints) count = kHexagonPoints;
    for (int i = 0; i < count; ++i) p[i] = POINT{points[i].x, points[i].y};
    ::Polygon(dc_, p, count);
  }

 private:
  void Use(AbacusBrush brush) {
    HBRUSH wanted = brush == AbacusBrush::kRod ? rod_ : brush == AbacusBrush::kBead ? bead_ : page_;
    if (wanted && wanted != current_) {
      SelectObject(dc_, wanted);
      current_ = wanted;
    }
  }

  HDC dc_;
  HBRUSH page_;
  HBRUSH rod_;
  HBRUSH bead_;
  HBRUSH current_ = nullptr;
};

}  // namespace

void PaintAbacus(HDC dc, const Abacus& abacus, HBRUSH pageBrush) {
  if (!dc) return;
  GdiBrush rod(CreateSolidBrush(ToColorRef(kAbacusRodColour)));
  GdiBrush bead(CreateSolidBrush(ToColorRef(kAbacusBeadColour)));
  // The page brush (or, without one, the brush the context held) is
  // selected back before the two brushes are deleted.
  const HGDIOBJ previous = GetCurrentObject(dc, OBJ_BRUSH);
  {
    GdiAbacusPainter painter(dc, pageBrush, rod.Get(), bead.Get());
    DrawAbacus(abacus, painter);
  }
  SelectObject(dc, pageBrush ? static_cast<HGDIOBJ>(pageBrush) : previous);
}

int ClickAbacus(HWND window, Abacus& abacus, int x, int y, int repaint) {
  Rect changed;
  if (!abacus.Click(x, y, &changed)) return 0;
  if (repaint && window) {
    const RECT r{changed.left, changed.top, changed.right, changed.bottom};
    InvalidateRect(window, &r, TRUE);
  }
  return 1;
}
