#include "app/tab_layout.h"

#include "base/path_util.h"

namespace {
// The first tab starts two pixels in, level with the page area's left edge.
constexpr int kFirstTabLeft = 2;
constexpr int kTabTop = 4;
constexpr int kLabelDrop = 3;
// Room either side of a label when tabs are only as wide as their labels.
constexpr int kLabelPadding = 8;
}  // namespace

int CentredLabelX(int left, int right, int labelWidth) {
  return left + (right - left) / 2 - labelWidth / 2;
}

int TabTable::Add(int id, const char* label, int labelWidth, const TabMetrics& metrics) {
  if (count_ >= kMaxTabs) return -1;
  Tab& tab = tabs_[count_];
  tab = Tab{};
  tab.id = id;
  // A label too long for the copy keeps the part that fits.
  (void)CopyText(tab.label, sizeof tab.label, label);
  TabGeometry& g = tab.geometry;
  g.top = kTabTop;
  g.bottom = metrics.stripHeight + 1;
  g.left = count_ == 0 ? kFirstTabLeft : tabs_[count_ - 1].geometry.right + 1;
  g.right = g.left + metrics.standardWidth;
  g.labelWidth = labelWidth;
  g.labelX = CentredLabelX(g.left, g.right, labelWidth);
  g.labelY = g.top + kLabelDrop;
  const int index = count_++;
  if (g.right > metrics.screenWidth) LayOutByLabel();
  return index;
}

void TabTable::LayOutByLabel() {
  int left = kFirstTabLeft;
  for (int i = 0; i < count_; ++i) {
    TabGeometry& g = tabs_[i].geometry;
    g.left = left;
    g.right = left + g.labelWidth + kLabelPadding;
    g.labelX = CentredLabelX(g.left, g.right, g.labelWidth);
    left = g.right + 1;
  }
}

int TabTable::Find(int id) const {
  for (int i = 0; i < count_; ++i)
    if (tabs_[i].id == id) return i;
  return count_;
}

int TabTable::At(int x, int y) const {
  for (int i = 0; i < count_; ++i) {
    const TabGeometry& g = tabs_[i].geometry;
    if (x >= g.left && x < g.right && y >= g.top && y < g.bottom) return i;
  }
  return -1;
}

const TabTable::Tab* TabTable::Get(int index) const {
  return index >= 0 && index < count_ ? &tabs_[index] : nullptr;
}

int TabTable::SetCurrent(int index) {
  if (index < 0 || index >= count_) return 0;
  current_ = index;
  return 1;
}

void TabTable::Clear() {
  for (int i = 0; i < count_; ++i) tabs_[i] = Tab{};
  count_ = 0;
  current_ = 0;
}
