#include "controls/pane_frame_win.h"

#include "controls/pane_frame.h"
#include "win/gdi_handles_win.h"

namespace {
void Polyline3(HDC dc, HPEN pen, const FrameStep& step) {
  if (!pen || step.pointCount < 2) return;
  SelectedObject selected(dc, pen);
  MoveToEx(dc, step.points[0].x, step.points[0].y, nullptr);
  for (int i = 1; i < step.pointCount; ++i) LineTo(dc, step.points[i].x, step.points[i].y);
}

void Run(HDC dc, const FrameDrawing& d, const FrameStep& step) {
  const Rect& r = step.rect;
  switch (step.op) {
    case FrameOp::kFill: {
      if (!d.brush) return;
      RECT fill = ToWinRect(r);
      FillRect(dc, &fill, d.brush);
      return;
    }
    case FrameOp::kOutlineBox: {
      SelectedObject pen(dc, GetStockObject(BLACK_PEN));
      SelectedObject brush(dc, d.brush ? static_cast<HGDIOBJ>(d.brush) : GetStockObject(HOLLOW_BRUSH));
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      return;
    }
    case FrameOp::kColourRing: {
      // Declared before its selection, so it is selected out before it
      // is deleted.
      GdiPen ring(CreatePen(PS_SOLID, 1, d.colour));
      if (!ring) return;
      SelectedObject pen(dc, ring.Get());
      SelectedObject brush(dc, GetStockObject(HOLLOW_BRUSH));
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      return;
    }
    case FrameOp::kLightLine:
      Polyline3(dc, d.lightPen, step);
      return;
    case FrameOp::kDarkLine:
      Polyline3(dc, d.darkPen, step);
      return;
  }
}

void RunAll(HDC dc, const FrameDrawing& d, const FrameStep* steps, int count) {
  if (!dc) return;
  for (int i = 0; i < count; ++i) Run(dc, d, steps[i]);
}
}  // namespace

void DrawPaneFrame(HDC dc, const FrameDrawing& drawing, const Rect& rect, int fill) {
  FrameStep steps[kMaxFrameSteps];
  RunAll(dc, drawing, steps, PaneFrameSteps(rect, fill, steps));
}

void DrawRaisedBox(HDC dc, const FrameDrawing& drawing, const Rect& rect) {
  FrameStep steps[kMaxFrameSteps];
  RunAll(dc, drawing, steps, RaisedBoxSteps(rect, steps));
}

void DrawPressedBox(HDC dc, const FrameDrawing& drawing, const Rect& rect) {
  FrameStep steps[kMaxFrameSteps];
  RunAll(dc, drawing, steps, PressedBoxSteps(rect, steps));
}
