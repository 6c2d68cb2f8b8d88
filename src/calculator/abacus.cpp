#include "calculator/abacus.h"

#include "base/settings.h"

Abacus::Abacus(const Rect& pane, int* rodValues)
    : values_(rodValues ? rodValues : TheSettings().Abacus) {
  Layout(pane);
}

void Abacus::Layout(const Rect& pane) {
  frame_ = pane;
  const int width = pane.right - pane.left;
  const int height = pane.bottom - pane.top;
  upper_ = Rect{pane.left, pane.top, pane.right, pane.top + height / 4};
  lower_ = Rect{pane.left, upper_.bottom + kBeamHeight, pane.right, pane.bottom};
  pitch_ = width / kAbacusRodCount;
  margin_ = (pitch_ - pitch_ * 4 / 5) / 2;
  beadHeight_ = height / 11;

  for (int c = 0; c < kAbacusRodCount; ++c) {
    for (int k = 0; k < kLowerBeads; ++k) lowerTop_[c][k] = frame_.bottom - k * beadHeight_ - beadHeight_;
    upperTop_[c][1] = upper_.top;
    upperTop_[c][0] = upper_.top + beadHeight_;
  }

  // The saved values are replayed as the clicks that make them, straight
  // on the beads rather than through a point, which on a pane too small
  // for the beads could land on a neighbour.
  for (int c = 0; c < kAbacusRodCount; ++c) {
    const int n = LowerCountOf(values_[c]);
    const int m = UpperCountOf(values_[c]);
    if (n != 0 && n <= kLowerBeads) ClickLower(c, kLowerBeads - n);
    if (m != 0) ClickUpper(c, m == 2 ? 1 : 0);
  }
}

Rect Abacus::LowerBead(int rod, int bead) const {
  if (rod < 0 || rod >= kAbacusRodCount || bead < 0 || bead >= kLowerBeads) return Rect{};
  const int left = frame_.left + rod * pitch_ + margin_;
  const int top = lowerTop_[rod][bead];
  return Rect{left, top, frame_.left + (rod + 1) * pitch_, top + beadHeight_};
}

Rect Abacus::UpperBead(int rod, int bead) const {
  if (rod < 0 || rod >= kAbacusRodCount || bead < 0 || bead >= kUpperBeads) return Rect{};
  const int left = frame_.left + rod * pitch_ + margin_;
  const int top = upperTop_[rod][bead];
  return Rect{left, top, frame_.left + (rod + 1) * pitch_, top + beadHeight_};
}

int Abacus::RodValue(int rod) const {
  if (rod < 0 || rod >= kAbacusRodCount) return 0;
  return values_[rod];
}

int Abacus::Click(int x, int y, Rect* invalidate) {
  int rod = -1;
  int bead = -1;
  int lower = 1;
  for (int c = 0; c < kAbacusRodCount && rod < 0; ++c)
    for (int k = 0; k < kLowerBeads && rod < 0; ++k)
      if (LowerBead(c, k).Contains(x, y)) rod = c, bead = k;
  if (rod < 0) {
    lower = 0;
    for (int c = 0; c < kAbacusRodCount && rod < 0; ++c)
      for (int k = 0; k < kUpperBeads && rod < 0; ++k)
        if (UpperBead(c, k).Contains(x, y)) rod = c, bead = k;
  }
  if (rod < 0) return 0;
  if (lower) ClickLower(rod, bead);
  else ClickUpper(rod, bead);
  if (invalidate) {
    const Rect b = LowerBead(rod, 0);
    const Rect& deck = lower ? lower_ : upper_;
    *invalidate = Rect{b.left - 1, deck.top, b.right + 1, deck.bottom};
  }
  return 1;
}

void Abacus::ClickLower(int rod, int bead) {
  int* top = lowerTop_[rod];
  const int h = beadHeight_;
  // The run of touching beads from the clicked one upward.
  int j = bead;
  while (j < kLowerBeads - 1 && top[j + 1] + h == top[j]) ++j;
  if (j == kLowerBeads - 1 && top[kLowerBeads - 1] == lower_.top) {
    // The run reaches the beam: the clicked bead and those below it drop.
    top[0] = frame_.bottom - h;
    for (int k = 1; k <= bead; ++k) top[k] = top[k - 1] - h;
  } else {
    // The clicked bead and those above it rise to the beam.
    top[kLowerBeads - 1] = lower_.top;
    for (int k = kLowerBeads - 2; k >= bead; --k) top[k] = top[k + 1] + h;
  }
  StoreLowerCount(rod);
}

void Abacus::ClickUpper(int rod, int bead) {
  int* top = upperTop_[rod];
  const int h = beadHeight_;
  if (bead == 0) {
    if (top[0] + h != upper_.bottom) {
      top[0] = upper_.bottom - h;
    } else {
      top[1] = upper_.top;
      top[0] = top[1] + h;
    }
  } else if (top[1] == upper_.top) {
    top[0] = upper_.bottom - h;
    top[1] = top[0] - h;
  } else {
    top[1] = upper_.top;
  }
  StoreUpperCount(rod);
}

void Abacus::StoreLowerCount(int rod) {
  const int* top = lowerTop_[rod];
  int count = kLowerBeads;
  if (top[0] + beadHeight_ == frame_.bottom) {
    int run = 1;
    while (run < kLowerBeads && top[run] + beadHeight_ == top[run - 1]) ++run;
    count = kLowerBeads - run;
  }
  const unsigned kept = static_cast<unsigned>(values_[rod]) & ~0x0Fu;
  values_[rod] = static_cast<int>(kept | static_cast<unsigned>(count));
}

void Abacus::StoreUpperCount(int rod) {
  const int* top = upperTop_[rod];
  int count = 2;
  if (top[1] == upper_.top) count = top[0] == top[1] + beadHeight_ ? 0 : 1;
  const unsigned kept = static_cast<unsigned>(values_[rod]) & ~0xF0u;
  values_[rod] = static_cast<int>(kept | (static_cast<unsigned>(count) << 4));
}

void BeadHexagon(const Rect& bead, AbacusPoint out[kHexagonPoints]) {
  const int l = bead.left;
  const int t = bead.top;
  const int r = bead.right;
  const int w = bead.right - bead.left;
  const int g = bead.bottom - bead.top - 1;
  out[0] = AbacusPoint{l + w / 3, t};
  out[1] = AbacusPoint{l + 2 * w / 3, t};
  out[2] = AbacusPoint{r, t + g / 2};
  out[3] = AbacusPoint{l + 2 * w / 3, t + g};
  out[4] = AbacusPoint{l + w / 3, t + g};
  out[5] = AbacusPoint{l, t + g / 2};
}

void DrawAbacus(const Abacus& abacus, AbacusPainter& painter) {
  painter.Rectangle(AbacusBrush::kPage, abacus.Frame());
  painter.Rectangle(AbacusBrush::kPage, abacus.UpperDeck());
  painter.Rectangle(AbacusBrush::kPage, abacus.LowerDeck());
  for (int c = 0; c < kAbacusRodCount; ++c) {
    const Rect b = abacus.LowerBead(c, 0);
    const int x = b.left + (b.right - b.left) / 2;
    painter.Rectangle(AbacusBrush::kRod, Rect{x - 3, abacus.UpperDeck().top, x + 3, abacus.UpperDeck().bottom});
    painter.Rectangle(AbacusBrush::kRod, Rect{x - 3, abacus.LowerDeck().top, x + 3, abacus.LowerDeck().bottom});
  }
  AbacusPoint points[kHexagonPoints];
  for (int c = 0; c < kAbacusRodCount; ++c) {
    for (int k = 0; k < kLowerBeads; ++k) {
      BeadHexagon(abacus.LowerBead(c, k), points);
      painter.Polygon(AbacusBrush::kBead, points, kHexagonPoints);
    }
    for (int k = 0; k < kUpperBeads; ++k) {
      BeadHexagon(abacus.UpperBead(c, k), points);
      painter.Polygon(AbacusBrush::kBead, points, kHexagonPoints);
    }
  }
}
