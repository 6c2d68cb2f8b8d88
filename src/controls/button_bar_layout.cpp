#include "controls/button_bar_layout.h"

Rect ButtonBarRect(int side, int clientWidth, int clientHeight) {
  const int t = kButtonBarThickness;
  switch (static_cast<BarSide>(side)) {
    case BarSide::kLeft:
      return {0, 0, t, clientHeight};
    case BarSide::kRight:
      return {clientWidth - t, 0, clientWidth, clientHeight};
    case BarSide::kTop:
      return {0, 0, clientWidth, t};
    case BarSide::kBottom:
    default:
      return {0, clientHeight - t, clientWidth, clientHeight};
  }
}

void LayOutBarButtons(PictureButtonTable* table, int barHeight) {
  if (!table) return;
  const int top = 4;
  const int bottom = barHeight - 4;
  const int side = bottom - top;
  int left = 4;
  for (int i = 0; i < table->Count(); ++i) {
    PictureButton& b = table->At(i);
    b.left = left;
    b.top = top;
    b.right = left + side;
    b.bottom = bottom;
    left = b.right + 4;
  }
}

Point BarGlyphOrigin(const PictureButton& b, int pressed) {
  const int shift = pressed ? 1 : 0;
  return {b.left + (b.right - b.left) / 2 - 8 + shift, b.top + (b.bottom - b.top) / 2 - 8 + shift};
}

Point BarHintOrigin(int clientWidth, int clientHeight, int textWidth, int textHeight) {
  return {clientWidth - textWidth - 10, clientHeight / 2 - textHeight / 2};
}
