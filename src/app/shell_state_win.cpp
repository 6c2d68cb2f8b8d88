#include "app/shell_win.h"

#include <utility>

ShellState& Shell() {
  static ShellState state;
  return state;
}

int ShellDrawing::Make(COLORREF shell, COLORREF light, COLORREF dark) {
  brush.Reset(CreateSolidBrush(shell));
  lightPen.Reset(CreatePen(PS_SOLID, 1, light));
  darkPen.Reset(CreatePen(PS_SOLID, 1, dark));
  return brush && lightPen && darkPen;
}

void ShellDrawing::Delete() {
  brush.Reset();
  lightPen.Reset();
  darkPen.Reset();
}

int AddPageWithTab(std::unique_ptr<PAGE> page, int tabId, const char* label) {
  if (!page) return -1;
  PAGE* added = page.get();
  ShellState& shell = Shell();
  int index = shell.pages.Add(std::move(page));
  if (index < 0) return -1;
  shell.frame.AddTab(tabId, label, added->Brush(), added->LightPen(), added->DarkPen());
  return index;
}

void DeleteAllPages() {
  ShellState& shell = Shell();
  shell.frame.ClearTabs();
  shell.pages.DeleteAll();
}
