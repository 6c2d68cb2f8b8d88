#include "controls/picture_button.h"

#include <cstring>

void SetPromptText(PictureButton* button, const char* text) {
  if (!button) return;
  std::size_t n = 0;
  if (text)
    while (n < kPromptTextLength && text[n]) ++n;
  if (n) std::memcpy(button->promptText, text, n);
  button->promptText[n] = 0;
}

int ButtonHolds(const PictureButton& b, int x, int y) {
  return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

int PictureButtonTable::Add(const PictureButton& button) {
  if (count_ >= kMaxPictureButtons) return -1;
  buttons_[count_] = button;
  return count_++;
}

int PictureButtonTable::LastAt(int x, int y) const {
  for (int i = count_ - 1; i >= 0; --i)
    if (ButtonHolds(buttons_[i], x, y)) return i;
  return -1;
}
