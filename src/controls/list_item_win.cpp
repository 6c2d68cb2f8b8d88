#include "controls/list_item_win.h"

#include <string>
#include <vector>

#include "controls/list_item.h"
#include "win/draw_transparent_win.h"
#include "win/gdi_handles_win.h"

namespace {

constexpr int kItemWidth = 140;

LRESULT OnMeasureItem(HWND mainWindow, MEASUREITEMSTRUCT* measure) {
  if (!measure) return FALSE;
  SIZE extent{0, 0};
  WindowDC dc(mainWindow);
  if (dc) GetTextExtentPoint32A(dc.Get(), "T", 1, &extent);
  measure->itemHeight = extent.cy > 0 ? static_cast<UINT>(extent.cy) : 16;
  measure->itemWidth = kItemWidth;
  return TRUE;
}

// The item's text, asked with its length first; empty when there is none.
std::string ItemText(const DRAWITEMSTRUCT& item) {
  const int combo = item.CtlType == ODT_COMBOBOX;
  const WPARAM index = static_cast<WPARAM>(item.itemID);
  const LRESULT length = SendMessageA(item.hwndItem, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied = SendMessageA(item.hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, index,
                                      reinterpret_cast<LPARAM>(text.data()));
  if (copied <= 0 || copied > length) return std::string();
  return std::string(text.data(), static_cast<std::size_t>(copied));
}

ListInfo* ItemInfo(const DRAWITEMSTRUCT& item) {
  const int combo = item.CtlType == ODT_COMBOBOX;
  const LRESULT data = SendMessageA(item.hwndItem, combo ? CB_GETITEMDATA : LB_GETITEMDATA,
                                    static_cast<WPARAM>(item.itemID), 0);
  if (data == LB_ERR || data == 0) return nullptr;
  return reinterpret_cast<ListInfo*>(data);
}

void DrawMark(HDC dc, HBITMAP mark, int x, int y) {
  if (mark) DrawTransparent(dc, mark, x, y, kItemMarkSize, kItemMarkSize);
}

LRESULT OnDrawItem(DRAWITEMSTRUCT* item, const ListItemMarks& marks) {
  if (!item || (item->CtlType != ODT_COMBOBOX && item->CtlType != ODT_LISTBOX)) return FALSE;
  HDC dc = item->hDC;
  const RECT& r = item->rcItem;
  // An empty list draws nothing but its focus.
  if (item->itemID == static_cast<UINT>(-1)) {
    if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
    return TRUE;
  }
  const int selected = (item->itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  const COLORREF background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);

  const std::string name = ItemText(*item);
  ListInfo* info = ItemInfo(*item);
  if (info) ItemFlags(*info, name.c_str(), ProgramItemLookups());
  const ItemDrawingPlan plan = PlanItemDrawing(info, r.bottom - r.top);
  if (plan.ownColour) text = static_cast<COLORREF>(info->colour);

  const COLORREF previousText = SetTextColor(dc, text);
  const COLORREF previousBackground = SetBkColor(dc, background);
  RECT textRect{r.left + plan.textX, r.top, r.right, r.bottom};
  DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &textRect, DT_SINGLELINE | DT_NOPREFIX | DT_TOP);
  SetTextColor(dc, previousText);
  SetBkColor(dc, previousBackground);

  if (plan.productsMark) DrawMark(dc, marks.products, r.left, r.top + plan.markY);
  if (plan.pictureMark) DrawMark(dc, marks.picture, r.left + kPictureMarkX, r.top + plan.markY);
  if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
  return TRUE;
}

}  // namespace

LRESULT ListItemMessage(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam, const ListItemMarks& marks) {
  switch (message) {
    case WM_MEASUREITEM: return OnMeasureItem(mainWindow, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM: return OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), marks);
    default: return DefWindowProcA(mainWindow, message, wParam, lParam);
  }
}
