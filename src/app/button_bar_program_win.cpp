#include "app/button_bar_program_win.h"

#include "controls/button_bar_layout.h"
#include "controls/picture_button_win.h"
#include "app/shell_win.h"
#include "base/messages.h"

namespace {
HWND g_mainWindow = nullptr;
}  // namespace

ButtonBar& ProgramButtonBar() {
  static ButtonBar bar;
  return bar;
}

int CreateProgramButtonBar(HWND mainWindow, const ProgramBarConditions& conditions,
                           HBITMAP webGlyph) {
  ButtonBar& bar = ProgramButtonBar();
  const ShellDrawing& d = Shell().drawing;
  bar.SetDrawing({d.brush.Get(), d.lightPen.Get(), d.darkPen.Get(), Shell().shellColour});
  ProgramBarButton buttons[kProgramBarButtons];
  const int n = ProgramBarButtons(conditions, buttons, kProgramBarButtons);
  for (int i = 0; i < n; ++i) {
    HBITMAP glyph = nullptr;
    if (buttons[i].commandId == kCommandWeb && webGlyph) {
      glyph = webGlyph;
      webGlyph = nullptr;
    } else {
      glyph = LoadGlyph(buttons[i].bitmap);
    }
    bar.AddButton(glyph, buttons[i].prompt, buttons[i].commandId);
  }
  if (webGlyph) DeleteObject(webGlyph);  // no web button to carry it
  SetWebAvailable(conditions.web);
  g_mainWindow = mainWindow;
  return bar.Layout(mainWindow, static_cast<int>(BarSide::kBottom), 1);
}

void LayOutProgramButtonBar(int repaint) {
  if (!g_mainWindow || !ProgramButtonBar().Window()) return;
  ProgramButtonBar().Layout(g_mainWindow, static_cast<int>(BarSide::kBottom), repaint);
}

void DeleteProgramButtonBar() {
  ProgramButtonBar().Destroy();
  g_mainWindow = nullptr;
}
