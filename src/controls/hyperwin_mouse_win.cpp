// The hypertext window and the mouse: the hand cursor over hyperwords,
// clicks that hand a hyperword to the page, and the hover prompts.
#include <windows.h>

#include <string>

#include "hypertext/hyper_word.h"
#include "hypertext/hyperfile.h"
#include "controls/hyperwin_hover.h"
#include "controls/hyperwin_state_win.h"
#include "controls/zoom_rect_win.h"
#include "base/messages.h"
#include "base/path_util.h"
#include "controls/prompt_state.h"
#include "controls/prompt_win.h"
#include "base/settings.h"

namespace {

// One hover state for all hypertext windows, with the prompt it opened and
// the window that ticked last.
HoverState g_hover;
HWND g_hoverPrompt = nullptr;
HWND g_hoverWindow = nullptr;

HCURSOR HandCursor() {
  static HCURSOR hand = LoadCursorA(GetModuleHandleA(nullptr), "IDC_HAND");
  static HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  return hand ? hand : arrow;
}

int FrameIsActive() {
  // GetActiveWindow knows only the windows of the calling thread's message queue, so the answer is
  // 0 when none of them is active.
  HWND active = GetActiveWindow();
  char name[32] = {};
  return active && GetClassNameA(active, name, sizeof name) && lstrcmpiA(name, "Fernwise") == 0;
}

void CloseHoverPrompt() { ClosePrompt(&g_hoverPrompt); }

void ShowDefinition(HWND window, const HyperDocument& document, int index) {
  if (index < 0 || index >= document.hyperWordCount) return;
  const HyperWord& w = document.hyperWords[index];
  char word[kHyperWordTextSize];
  // Codes are stripped from copies, both of the word and of the definition, so the hyperword table
  // and the reader's text stay as they are.
  CopyText(word, sizeof word, w.text);
  StripCodes(word);
  const char* definition = DefinitionsReader().GetDefinition(word);
  if (!definition) return;
  std::string text = definition;
  StripCodes(text.data());
  // Boxes are in document coordinates, so the scrolled lines are taken off again: top 160,
  // position 4 and line height 16 give client y 96. The prompt is placed from the word's right
  // edge.
  POINT at{w.right, w.top - GetScrollPos(window, SB_VERT) * document.lineHeight};
  ClientToScreen(window, &at);
  g_hoverPrompt = CreatePrompt(window, text.c_str(), &at);
}

void ShowNewUserHelp(HWND window, POINT cursor) {
  // The cursor is already in screen coordinates, so no conversion is needed.
  POINT at{cursor.x + 20, cursor.y - 2};
  g_hoverPrompt = CreatePrompt(window, kNewUserHyperText, &at);
}

}  // namespace

void HyperMouseMove(HWND window, int x, int y) {
  const HyperDocument* document = DocumentOf(window);
  int over = document &&
             HitHyperWord(*document, DocumentPointOf(window, *document, x, y), HitKind::kClickable) >= 0;
  SetCursor(over ? HandCursor() : LoadCursorA(nullptr, IDC_ARROW));
}

void HyperLeftButtonDown(HWND window, int x, int y) {
  HyperDocument* document = DocumentOf(window);
  if (!document) return;
  int index = HitHyperWord(*document, DocumentPointOf(window, *document, x, y), HitKind::kClickable);
  if (index < 0) return;
  HWND page = GetParent(window);
  // Zeroed first, so a page that does not fill it in leaves an empty rectangle.
  RECT list{};
  SendMessageA(page, PM_GETLISTRECT, 0, reinterpret_cast<LPARAM>(&list));
  POINT at{x, y};
  ClientToScreen(window, &at);
  ZoomToRect(at.x, at.y, page, list);

  HyperWord& w = document->hyperWords[index];
  for (char* p = w.text; *p; ++p)
    if (*p == '_') *p = ' ';
  // The page gets a copy: showing the word's entry may paint the window
  // and rewrite the hyperword table while the page still reads the name.
  char name[kHyperWordTextSize];
  CopyText(name, sizeof name, w.text);
  SendMessageA(page, PM_GOTONAME, static_cast<unsigned char>(w.type), reinterpret_cast<LPARAM>(name));
}

void HyperTimerTick(HWND window) {
  const HyperDocument* document = DocumentOf(window);
  if (!document) return;
  const Settings& s = TheSettings();
  g_hoverWindow = window;

  HoverTick tick;
  // An open prompt keeps HoverStep working even when the window is hidden or prompts are not
  // allowed, so the prompt can still be closed.
  tick.promptOpen = PromptIsOpen(g_hoverPrompt);
  tick.visible = IsWindowVisible(window) != 0;
  tick.promptsAllowed = PromptsAllowed();
  tick.frameActive = FrameIsActive();
  tick.textPrompt = s.TextPrompt;
  tick.newUserPrompt = s.NewUserPrompt;
  tick.textDelay = s.TextDelay;
  tick.newUserDelay = s.NewUserDelay;
  POINT cursor{};
  // Nothing has reached g_hover yet, so a failed cursor query leaves the count where it was.
  if (!GetCursorPos(&cursor)) return;
  RECT bounds{};
  GetWindowRect(window, &bounds);
  tick.inWindow = PtInRect(&bounds, cursor) != 0;
  POINT client = cursor;
  ScreenToClient(window, &client);
  Point point = DocumentPointOf(window, *document, client.x, client.y);
  // Tested even when the mouse is outside the window; HoverStep disregards the word and the cell
  // then.
  tick.word = HitHyperWord(*document, point, HitKind::kDefinition);
  tick.cell = HoverCell(point);

  // With a text delay of 3 and the new-user help off, the first tick on a word gives kClose and
  // count 0, the next two give kCount, and the fourth gives kShowDefinition.
  switch (HoverStep(g_hover, tick)) {
    // On this path lastWord equals tick.word, so the index comes from this tick's own hit test.
    case HoverAction::kShowDefinition: ShowDefinition(window, *document, g_hover.lastWord); break;
    case HoverAction::kShowNewUser: ShowNewUserHelp(window, cursor); break;
    case HoverAction::kClose: CloseHoverPrompt(); break;
    case HoverAction::kIgnore:
    case HoverAction::kCount: break;
  }
}

void HyperCloseHoverPrompt() { CloseHoverPrompt(); }

void HyperForgetHover(HWND window) {
  // The state is shared, so only the window that ticked last may reset it; another one would wipe
  // the count and prompt of the window in use.
  if (window != g_hoverWindow) return;
  CloseHoverPrompt();
  g_hover = HoverState{};
  g_hoverWindow = nullptr;
}
