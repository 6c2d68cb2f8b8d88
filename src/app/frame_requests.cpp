#include "app/frame_requests.h"

long TabFieldOf(const TabTable& tabs, int index, int field) {
  if (field == kTabFieldCount) return tabs.Count();
  if (field == kTabFieldCurrent) return tabs.Count() ? tabs.Current() : -1;
  const TabTable::Tab* tab = tabs.Get(index);
  if (!tab) return -1;
  switch (field) {
    case kTabFieldId:
      return tab->id;
    case kTabFieldLeft:
      return tab->geometry.left;
    case kTabFieldTop:
      return tab->geometry.top;
    case kTabFieldRight:
      return tab->geometry.right;
    case kTabFieldBottom:
      return tab->geometry.bottom;
    default:
      return -1;
  }
}
