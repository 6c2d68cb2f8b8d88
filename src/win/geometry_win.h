// The program's rectangle and point (base/geometry.h) to and from Win32's,
// and the points of mouse messages and client areas.
#pragma once

#include <windows.h>

#include "base/geometry.h"

inline Rect FromWinRect(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom)};
}
inline RECT ToWinRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline POINT ToWinPoint(const Point& p) { return {p.x, p.y}; }

// A mouse message's point: signed 16-bit client coordinates.
inline int MouseX(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
inline int MouseY(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// The screen point of a window's client origin.
inline POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}
