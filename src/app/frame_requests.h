// A read-only question the frame answers about its tab strip, so that a
// test program driving the real window from outside can find the tabs:
// nothing in the program sends it. Sent to the frame window with a tab
// index as first parameter and the field as second; the answer is a
// number, so it crosses process boundaries.
#pragma once

#include "base/messages.h"
#include "app/tab_layout.h"

inline constexpr unsigned FM_TABFIELD = kWmUser + 61;

enum TabField : int {
  kTabFieldCount = 0,    // the number of tabs (the index is not used)
  kTabFieldCurrent = 1,  // the current tab's index (the index is not used)
  kTabFieldId = 2,
  kTabFieldLeft = 3,     // the rectangle in the frame's client coordinates
  kTabFieldTop = 4,
  kTabFieldRight = 5,
  kTabFieldBottom = 6,
};

// The answer; -1 for an index that names no tab or an unknown field.
long TabFieldOf(const TabTable& tabs, int index, int field);
