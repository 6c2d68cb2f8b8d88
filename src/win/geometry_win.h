// The program's rectangle and point (base/geometry.h) to and from Win32's.
#pragma once

#include <windows.h>

#include "base/geometry.h"

inline Rect FromWinRect(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom)};
}
inline RECT ToWinRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline POINT ToWinPoint(const Point& p) { return {p.x, p.y}; }
