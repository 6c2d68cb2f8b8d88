#include "pages/pane_layout.h"

#include "pages/page_values.h"
#include "base/position.h"

namespace {
int AtLeast(int value, int low) { return value < low ? low : value; }
int AtMost(int value, int high) { return value > high ? high : value; }

int ClientWidth(const PaneBasis& b) { return b.client.right - b.client.left; }
int ClientHeight(const PaneBasis& b) { return b.client.bottom - b.client.top; }
}  // namespace

void PaneLayout::SetButtonRow(int present, int width, int top, int bottom) {
  basis_.hasButtonRow = present ? 1 : 0;
  basis_.buttonRowWidth = width;
  basis_.buttonRowTop = top;
  basis_.buttonRowBottom = bottom;
}

// Each bound in turn, so that on a client too small for both the upper bound
// wins.
void PaneLayout::Clamp() {
  const Rect& c = basis_.client;
  const int u = basis_.u;
  const int tR = RightPaneTop(basis_);
  positions_.y = AtMost(AtLeast(positions_.y, tR + u), c.bottom - 4 * u);
  positions_.x = AtMost(AtLeast(positions_.x, c.left + 2 * u), c.right - 2 * u);
  positions_.e = AtMost(AtLeast(positions_.e, tR + u), c.bottom - 4 * u);
}

void PaneLayout::Layout(const Rect& client, int u, const char* pageName, int reset) {
  // A minimised main window has no client area: laying out there would
  // clamp every split against nothing, so the panes stay as they were for
  // the restore.
  if (client.right <= client.left || client.bottom <= client.top) return;
  basis_.client = client;
  basis_.u = u;
  // Every default comes from this client alone, so that a layout at a size
  // gives the same panes however the window got there. E is 4u above the
  // list pane's bottom (B - 3u).
  positions_.y = client.bottom * 5 / 10;
  positions_.x = client.right * 4 / 10;
  positions_.e = client.bottom - 7 * u;

  char position[kPageValueNameSize];
  char editPosition[kPageValueNameSize];
  const int named = PageValueName(pageName, kPositionWord, position, sizeof position) &&
                    PageValueName(pageName, kEditPositionWord, editPosition, sizeof editPosition);
  if (!reset) {
    if (named) {
      ReadPosition(positions_.x, positions_.y, position, ClientWidth(basis_), ClientHeight(basis_));
      // The edit position holds E twice; the second number is the one used.
      int first = positions_.e;
      ReadPosition(first, positions_.e, editPosition, ClientWidth(basis_), ClientHeight(basis_));
    }
    Clamp();
  }
  panes_ = ComputePanes(basis_, positions_);
  laidOut_ = 1;
  if (reset && named) SavePositions(pageName);
}

void PaneLayout::SetPositions(const SplitPositions& positions) {
  positions_ = positions;
  panes_ = ComputePanes(basis_, positions_);
}

void PaneLayout::SavePositions(const char* pageName) const {
  char position[kPageValueNameSize];
  char editPosition[kPageValueNameSize];
  if (!PageValueName(pageName, kPositionWord, position, sizeof position) ||
      !PageValueName(pageName, kEditPositionWord, editPosition, sizeof editPosition))
    return;
  WritePosition(positions_.x, positions_.y, position, ClientWidth(basis_), ClientHeight(basis_));
  WritePosition(positions_.e, positions_.e, editPosition, ClientWidth(basis_), ClientHeight(basis_));
}
