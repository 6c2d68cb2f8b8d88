#include "pages/splitter.h"

int DragModeAt(const PaneSet& p, int x, int y) {
  const int onVertical = p.verticalBar.Contains(x, y);
  if (onVertical && p.upperLeftBar.Contains(x, y)) return kDragJunction;
  if (onVertical) return kDragVertical;
  if (p.upperLeftBar.Contains(x, y) || p.lowerLeftBar.Contains(x, y)) return kDragLeft;
  if (p.rightBar.Contains(x, y)) return kDragRight;
  return -1;
}

SplitterCursor CursorForMode(int mode) {
  switch (mode) {
    case kDragVertical:
      return SplitterCursor::kSizeWE;
    case kDragLeft:
    case kDragRight:
      return SplitterCursor::kSizeNS;
    case kDragJunction:
      return SplitterCursor::kSizeAll;
    default:
      return SplitterCursor::kArrow;
  }
}

SplitterCursor CursorAt(const PaneSet& panes, int x, int y) { return CursorForMode(DragModeAt(panes, x, y)); }

Rect ConfinementRect(const PaneLayout& layout, int mode, int x0, int y0) {
  const PaneSet& p = layout.Panes();
  const PaneBasis& b = layout.Basis();
  const int u = b.u;
  const int w = b.hasButtonRow ? b.buttonRowWidth : 0;
  Rect r;
  if (mode == kDragRight) {
    const int dx = x0 - p.annotation.left - u;
    const int dy = y0 - p.annotation.top;
    r = {p.list.left + 4 * u + dx, p.picture.top + 4 * u + dy, p.hypertext.right - w + dx,
         p.list.bottom - 2 * u + dy};
  } else {
    const int dx = x0 - layout.Positions().x - u;
    const int dy = y0 - layout.Positions().y;
    r = {p.list.left + 4 * u + dx, p.picture.top + 3 * u + dy, p.hypertext.right - w + dx,
         p.list.bottom - 5 * u + dy};
  }
  // A reversed rectangle would let the cursor go anywhere or nowhere,
  // depending on the system; a pinned cursor is the safe reading.
  if (r.right <= r.left) r.right = r.left + 1;
  if (r.bottom <= r.top) r.bottom = r.top + 1;
  return r;
}

int DragOutlines(const PaneLayout& layout, int mode, Rect out[kMaxDragOutlines]) {
  const PaneSet& p = layout.Panes();
  int n = 0;
  if (mode == kDragRight) {
    out[n++] = p.hypertext;
    out[n++] = p.annotation;
    return n;
  }
  out[n++] = p.picture;
  out[n++] = p.caption;
  out[n++] = p.list;
  if (mode == kDragVertical || mode == kDragJunction) {
    out[n++] = p.hypertext;
    out[n++] = p.annotation;
    if (layout.Basis().hasButtonRow) out[n++] = p.buttonRow;
  }
  return n;
}

int SplitterDrag::Begin(const PaneLayout& layout, int x, int y) {
  if (dragging_) return 0;
  const int mode = DragModeAt(layout.Panes(), x, y);
  if (mode < 0) return 0;
  mode_ = mode;
  lastX_ = x;
  lastY_ = y;
  dragging_ = 1;
  return 1;
}

void SplitterDrag::Move(PaneLayout& layout, int x, int y) {
  if (!dragging_) return;
  SplitPositions p = layout.Positions();
  if (mode_ == kDragLeft || mode_ == kDragJunction) {
    p.y += y - lastY_;
    lastY_ = y;
  }
  if ((mode_ == kDragVertical || mode_ == kDragJunction) && x > 0) {
    p.x += x - lastX_;
    lastX_ = x;
  }
  if (mode_ == kDragRight) {
    p.e += y - lastY_;
    lastY_ = y;
  }
  layout.SetPositions(p);
}
