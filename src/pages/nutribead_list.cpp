#include "pages/nutribead_list.h"

NutribeadListKind ListKindOfId(int id) {
  if (id >= 19000 && id <= 20000) return NutribeadListKind::kAvailable;
  if (id > 20000) return NutribeadListKind::kChosen;
  return NutribeadListKind::kResults;
}

const char* ListPromptOfId(int id) {
  switch (ListKindOfId(id)) {
    case NutribeadListKind::kAvailable:
      return kAvailableListPrompt;
    case NutribeadListKind::kChosen:
      return kChosenListPrompt;
    case NutribeadListKind::kResults:
      break;
  }
  return kResultsListPrompt;
}

int ListMenuRows(NutribeadListKind kind, int hasItem, const char* viewText, ListMenuRow out[kMaxListMenuRows]) {
  int n = 0;
  if (hasItem && kind == NutribeadListKind::kAvailable) {
    out[n++] = ListMenuRow{kMenuSelectProduct, "Select Product"};
    out[n++] = ListMenuRow{0, nullptr};
  }
  if (hasItem && kind == NutribeadListKind::kChosen) {
    out[n++] = ListMenuRow{kMenuEditQuantity, "Edit Quantity"};
    out[n++] = ListMenuRow{0, nullptr};
    out[n++] = ListMenuRow{kMenuDeleteProduct, "Delete Product"};
    out[n++] = ListMenuRow{0, nullptr};
  }
  out[n++] = ListMenuRow{kMenuCopy, "Copy list to clipboard"};
  if (viewText && viewText[0]) out[n++] = ListMenuRow{kMenuViewText, viewText};
  return n;
}

Rect QuantityFieldRect(int itemTop, int itemHeight, int clientHeight) {
  const int height = itemHeight + 6;
  int top = itemTop - 3;
  if (top + height > clientHeight) top = clientHeight - height;
  if (top < 0) top = 0;
  return Rect{1, top, 1 + 2 * itemHeight, top + height};
}

