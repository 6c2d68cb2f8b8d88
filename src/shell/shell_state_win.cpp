#include "shell/shell_win.h"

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
