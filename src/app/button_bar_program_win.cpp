#include "app/button_bar_program_win.h"

#include <memory>

#include "app/shell_win.h"
#include "base/messages.h"

namespace {
std::unique_ptr<ButtonBar> g_bar;
HWND g_mainWindow = nullptr;
}  // namespace

int CreateProgramButtonBar(HWND mainWindow, const ProgramBarConditions& conditions, HBITMAP webGlyph) {
  GdiBitmap web(webGlyph);
  const ShellDrawing& d = Shell().drawing;
  g_bar = std::make_unique<ButtonBar>(
      FrameDrawing{d.brush.Get(), d.lightPen.Get(), d.darkPen.Get(), Shell().shellColour});
  ProgramBarButton buttons[kProgramBarButtons];
  const int n = ProgramBarButtons(conditions, buttons, kProgramBarButtons);
  for (int i = 0; i < n; ++i) {
    GdiBitmap glyph = buttons[i].commandId == kCommandWeb && web ? std::move(web) : LoadGlyph(buttons[i].bitmap);
    g_bar->AddButton(glyph.Release(), buttons[i].prompt, buttons[i].commandId);
  }
  SetWebAvailable(conditions.web);
  g_mainWindow = mainWindow;
  return g_bar->Layout(mainWindow, static_cast<int>(BarSide::kBottom), 1);
}

void LayOutProgramButtonBar(int repaint) {
  if (!g_mainWindow || !g_bar || !g_bar->Window()) return;
  g_bar->Layout(g_mainWindow, static_cast<int>(BarSide::kBottom), repaint);
}

void DeleteProgramButtonBar() {
  g_bar.reset();
  g_mainWindow = nullptr;
}

ButtonBar* ProgramButtonBar() { return g_bar.get(); }
