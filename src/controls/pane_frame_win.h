// The pane frame, raised box and pressed box drawn with GDI in a set of
// colours: a page's own, or the shell's for the button bar.
#pragma once

#include <windows.h>

#include "base/pane_geometry.h"

// Borrowed drawing objects; the owner (a page, the shell) keeps them alive.
struct FrameDrawing {
  HBRUSH brush = nullptr;
  HPEN lightPen = nullptr;
  HPEN darkPen = nullptr;
  COLORREF colour = 0;  // the ring between the light and dark lines
};

// Each draws nothing without a device context.
void DrawPaneFrame(HDC dc, const FrameDrawing& drawing, const PaneRect& rect, int fill);
void DrawRaisedBox(HDC dc, const FrameDrawing& drawing, const PaneRect& rect);
void DrawPressedBox(HDC dc, const FrameDrawing& drawing, const PaneRect& rect);

inline PaneRect ToPaneRect(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom)};
}
inline RECT ToRect(const PaneRect& r) { return {r.left, r.top, r.right, r.bottom}; }
