// The pane frame, raised box and pressed box drawn with GDI in a set of
// colours: a page's own, or the shell's for the button bar.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "win/geometry_win.h"

// Borrowed drawing objects; the owner (a page, the shell) keeps them alive.
struct FrameDrawing {
  HBRUSH brush = nullptr;
  HPEN lightPen = nullptr;
  HPEN darkPen = nullptr;
  COLORREF colour = 0;  // the ring between the light and dark lines
};

// Each draws nothing without a device context.
void DrawPaneFrame(HDC dc, const FrameDrawing& drawing, const Rect& rect, int fill);
void DrawRaisedBox(HDC dc, const FrameDrawing& drawing, const Rect& rect);
void DrawPressedBox(HDC dc, const FrameDrawing& drawing, const Rect& rect);
