#include "controls/button_row_layout.h"

// Whole-number forms of x 1.2: h x 12 / 10 truncates exactly as the real
// product does for the non-negative sizes here.
int ButtonRowHeight(int captionHeight) { return captionHeight > 0 ? captionHeight * 5 / 2 : 0; }

int ButtonRowWidth(int height, int count) {
  if (height <= 0 || count <= 0) return 0;
  return static_cast<int>(static_cast<long long>(height) * 12 * count / 10);
}

int RowButtonWidth(int clientHeight) { return clientHeight > 0 ? clientHeight * 12 / 10 : 0; }

Rect ButtonRowRect(int centreX, int centreY, int count, int captionHeight) {
  const int h = ButtonRowHeight(captionHeight);
  const int w = ButtonRowWidth(h, count);
  return {centreX - w / 2, centreY - h / 2, centreX - w / 2 + w, centreY - h / 2 + h};
}

void LayOutRowButtons(PictureButtonTable* table, int clientHeight) {
  if (!table) return;
  const int w = RowButtonWidth(clientHeight);
  for (int i = 0; i < table->Count(); ++i) {
    PictureButton& b = table->At(i);
    b.left = i * w;
    b.top = 0;
    b.right = (i + 1) * w;
    b.bottom = clientHeight > 0 ? clientHeight : 0;
  }
}

Point RowGlyphOrigin(const PictureButton& b, int pressed) {
  const int shift = pressed ? 1 : 0;
  return {b.left + (b.right - b.left) / 2 - b.glyphWidth / 2 + shift,
          b.top + (b.bottom - b.top) / 2 - b.glyphHeight / 2 + shift};
}
