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

int ItemAtPoint(int topIndex, int y, int itemHeight, int count) {
  if (itemHeight <= 0 || y < 0 || topIndex < 0) return -1;
  const int index = topIndex + y / itemHeight;
  return index < count ? index : -1;
}

int ListMenuRows(NutribeadListKind kind, int hasItem, ListMenuRow out[kMaxListMenuRows]) {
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
  return n;
}

Rect QuantityFieldRect(int itemTop, int itemHeight, int clientHeight) {
  const int height = itemHeight + 6;
  int top = itemTop - 3;
  if (top + height > clientHeight) top = clientHeight - height;
  if (top < 0) top = 0;
  return Rect{1, top, 1 + 2 * itemHeight, top + height};
}

std::string ListCopyText(ListLines& lines) {
  std::string text;
  const int count = lines.Count();
  char line[kListLineSize];
  for (int i = 0; i < count; ++i) {
    if (!lines.Line(i, line, sizeof line)) line[0] = 0;
    text += line;
    text += "\r\n";
  }
  return text;
}
