// The animated selection: a rectangle that grows from a point toward a
// target rectangle in eight steps, each edge moving an eighth of its
// distance per step.
#pragma once

#include "base/geometry.h"

inline constexpr int kZoomFrames = 8;

// The eight rectangles drawn, from (x, y, x + 2, y + 2) on; coordinates are
// truncated toward zero.
void MakeZoomFrames(int x, int y, int left, int top, int right, int bottom,
                    Rect (&frames)[kZoomFrames]);
