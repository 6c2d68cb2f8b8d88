#include "app/shell_colours_win.h"

#include <cstdlib>

#include "base/colour.h"
#include "base/settings_store.h"
#include "app/shell_win.h"

namespace {
int ColourPart(const char* text) {
  int value = std::atoi(text);
  if (value < 0) return 0;
  return value > 255 ? 255 : value;
}

// "Color" holds three decimal numbers at characters 0, 5 and 10 (as in
// "0192 0192 0192"); a value starting with N means none. Returns 1 and the
// colour when a colour is stored.
int StoredShellColour(COLORREF* colour) {
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  if (!key.IsOpen()) return 0;
  // Zero-filled, so that reading a short value at the fixed offsets stays
  // inside the buffer and gives 0.
  char text[50] = {};
  if (!key.ReadText("Color", text, sizeof text) || text[0] == 'N') return 0;
  *colour = RGB(ColourPart(text), ColourPart(text + 5), ColourPart(text + 10));
  return 1;
}

void DeriveShades(COLORREF colour, COLORREF* light, COLORREF* dark) {
  RgbColour rgb = FromColorRef(colour);
  *light = ToColorRef(LightShade(rgb));
  *dark = ToColorRef(DarkShade(rgb));
}
}  // namespace

int SetUpShellColours() {
  ShellState& shell = Shell();
  shell.shellColour = GetSysColor(COLOR_BTNFACE);
  shell.lightShade = GetSysColor(COLOR_BTNHIGHLIGHT);
  shell.darkShade = GetSysColor(COLOR_BTNSHADOW);
  COLORREF stored;
  if (StoredShellColour(&stored)) {
    shell.shellColour = stored;
    DeriveShades(stored, &shell.lightShade, &shell.darkShade);
  }
  return shell.drawing.Make(shell.shellColour, shell.lightShade, shell.darkShade);
}
