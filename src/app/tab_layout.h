// The tab strip's table: one tab per page, in the order the pages were
// made, each with its id, its rectangle in the frame's client coordinates,
// where its label is drawn and an owned copy of the label. The window code
// measures the texts and draws; everything about where tabs lie and which
// one a point hits is here, so that it can be tested.
#pragma once

#include <cstddef>

struct TabGeometry {
  int left = 0, top = 0, right = 0, bottom = 0;
  int labelX = 0, labelY = 0;
  int labelWidth = 0;
};

// What the frame measures before a tab is added.
struct TabMetrics {
  int stripHeight = 0;    // s: one and a half captions (StripHeight)
  int standardWidth = 0;  // ten times the width of "X" in the frame's font
  int screenWidth = 0;    // tabs reaching past it are laid out by label width
};

class TabTable {
 public:
  static constexpr int kMaxTabs = 15;
  // Labels are short page names; a longer one is cut to fit.
  static constexpr std::size_t kLabelSize = 64;

  struct Tab {
    int id = 0;
    TabGeometry geometry;
    char label[kLabelSize] = {};
  };

  // Appends a tab of labelWidth pixels' text: 4 pixels below the top, down
  // to s + 1, one pixel right of the previous tab (the first at x = 2), of
  // the standard width, its label centred. When the new tab ends past the
  // screen's width every tab is laid out again by its label (see
  // LayOutByLabel). Returns the new tab's index, or -1 when the table is
  // full.
  int Add(int id, const char* label, int labelWidth, const TabMetrics& metrics);

  // Each tab as wide as its label plus 8, one pixel apart, from x = 2; the
  // labels centred again. Tops, bottoms and label heights stay.
  void LayOutByLabel();

  int Count() const { return count_; }
  // Index of the first tab with the id; Count() when there is none.
  int Find(int id) const;
  // Index of the first tab whose rectangle holds the point (left and top
  // edges inside, right and bottom edges outside); -1 when none does.
  int At(int x, int y) const;
  const Tab* Get(int index) const;

  int Current() const { return current_; }
  // Marks a tab current; an index that names no tab changes nothing.
  // Returns 1 when the index is a tab.
  int SetCurrent(int index);

  // Forgets every tab.
  void Clear();

 private:
  Tab tabs_[kMaxTabs];
  int count_ = 0;
  int current_ = 0;
};

// Where a label of labelWidth starts so that it is centred between left
// and right (integer halves, as the frame draws it).
int CentredLabelX(int left, int right, int labelWidth);
