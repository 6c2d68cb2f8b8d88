#include "controls/button_bar.h"

#include <climits>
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

namespace {
ButtonHoverAction Leave(PictureButtonHover* hover, int promptOpen) {
  *hover = PictureButtonHover{};
  return promptOpen ? ButtonHoverAction::kClose : ButtonHoverAction::kNone;
}
}  // namespace

ButtonHoverAction ButtonHoverTick(PictureButtonHover* hover, const ButtonHoverSample& s) {
  if (!hover) return ButtonHoverAction::kNone;
  if (!s.inside) return Leave(hover, s.promptOpen);
  if (s.button < 0) return s.closeOffButton ? Leave(hover, s.promptOpen) : ButtonHoverAction::kNone;
  if (s.button != hover->hovered) {
    // The first tick on a button only notes it.
    hover->hovered = s.button;
    hover->ticks = 0;
    hover->shown = 0;
    return s.promptOpen ? ButtonHoverAction::kClose : ButtonHoverAction::kNone;
  }
  if (hover->ticks < INT_MAX) ++hover->ticks;
  const int delay = s.delay > 0 ? s.delay : 0;
  if (hover->shown || s.promptOpen || hover->ticks < delay) return ButtonHoverAction::kNone;
  hover->shown = 1;
  return ButtonHoverAction::kOpen;
}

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
