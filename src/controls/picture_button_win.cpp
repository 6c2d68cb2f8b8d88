#include "controls/picture_button_win.h"

#include "controls/button_bar_layout.h"
#include "controls/button_row_layout.h"
#include "win/draw_transparent_win.h"
#include "controls/prompt_state.h"
#include "controls/prompt_win.h"
#include "base/settings.h"

namespace {
Rect BoxOf(const PictureButton& b) { return {b.left, b.top, b.right, b.bottom}; }
}  // namespace

HBITMAP LoadGlyph(const char* name) {
  if (!name) return nullptr;
  return LoadBitmapA(GetModuleHandleA(nullptr), name);
}

void DrawBarButton(HDC dc, const FrameDrawing& drawing, const PictureButton& b, int pressed) {
  if (!dc) return;
  if (pressed) DrawPressedBox(dc, drawing, BoxOf(b));
  else DrawRaisedBox(dc, drawing, BoxOf(b));
  Point at = BarGlyphOrigin(b, pressed);
  DrawTransparent(dc, NormalBitmap(b), at.x, at.y, kBarGlyphSize, kBarGlyphSize);
}

void DrawRowButton(HDC dc, const FrameDrawing& drawing, const PictureButton& b, int pressed) {
  if (!dc) return;
  if (pressed) DrawPressedBox(dc, drawing, BoxOf(b));
  else DrawRaisedBox(dc, drawing, BoxOf(b));
  Point at = RowGlyphOrigin(b, pressed);
  HBITMAP glyph = pressed ? SelectedBitmap(b) : NormalBitmap(b);
  DrawTransparent(dc, glyph, at.x, at.y, b.glyphWidth, b.glyphHeight);
}

int FrameIsActive() {
  HWND active = GetActiveWindow();
  if (!active) return 0;
  char name[32] = {};
  if (!GetClassNameA(active, name, sizeof name)) return 0;
  return lstrcmpiA(name, "Fernwise") == 0;
}

void RunButtonPrompts(HWND window, const PictureButtonTable& table, PictureButtonHover* hover,
                      HWND* prompt, int closeOffButton) {
  if (!window || !hover || !prompt) return;
  const int open = PromptIsOpen(*prompt);
  if (!open && (!PromptsAllowed() || !TheSettings().ButtonPrompt || !FrameIsActive())) return;
  POINT mouse{0, 0};
  RECT client{};
  if (!GetCursorPos(&mouse) || !ScreenToClient(window, &mouse) || !GetClientRect(window, &client))
    return;
  ButtonHoverSample sample;
  sample.inside = PtInRect(&client, mouse) != 0;
  sample.button = sample.inside ? table.LastAt(mouse.x, mouse.y) : -1;
  sample.promptOpen = open;
  sample.delay = TheSettings().ButtonDelay;
  sample.closeOffButton = closeOffButton;
  switch (ButtonHoverTick(hover, sample)) {
    case ButtonHoverAction::kOpen:
      if (table.Valid(hover->hovered))
        *prompt = CreatePrompt(window, table.At(hover->hovered).promptText, nullptr);
      break;
    case ButtonHoverAction::kClose:
      ClosePrompt(prompt);
      break;
    case ButtonHoverAction::kNone:
      break;
  }
}
