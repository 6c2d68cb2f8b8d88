#include "pages/vitamins_region_prompt_win.h"

#include <cstring>

#include "pages/vitamins_region_prompt.h"
#include "controls/prompt_state.h"
#include "controls/prompt_win.h"

namespace {

// One slot per prompt text; the program has few region texts.
constexpr int kSlots = 8;
struct TextSlot {
  const char* text = nullptr;
  RegionPromptSlot state;
};
TextSlot g_slots[kSlots];
int g_slotCount = 0;

// The open prompt and the text it shows.
HWND g_prompt = nullptr;
const char* g_promptText = nullptr;

int SameText(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

// None when the table is full: such a text simply gets no prompt.
RegionPromptSlot* SlotOf(const char* text) {
  for (int i = 0; i < g_slotCount; ++i)
    if (SameText(g_slots[i].text, text)) return &g_slots[i].state;
  if (g_slotCount == kSlots) return nullptr;
  g_slots[g_slotCount].text = text;
  return &g_slots[g_slotCount++].state;
}

void CloseRegionPrompt(const char* text) {
  if (!g_prompt || !SameText(g_promptText, text)) return;
  ClosePrompt(&g_prompt);
  g_promptText = nullptr;
}

void OpenRegionPrompt(HWND window, const char* text, POINT cursor) {
  POINT at{cursor.x + 18, cursor.y};
  CloseRegionPrompt(text);
  g_prompt = CreatePrompt(window, text, &at);
  g_promptText = g_prompt ? text : nullptr;
}

}  // namespace

void RegionPrompt(HWND window, const char* text, const RECT& region, UINT message, int promptsOn, int delay) {
  if (!window || !text) return;
  RegionPromptSlot* slot = SlotOf(text);
  if (!slot) return;
  RegionPromptAction action = RegionPromptAction::kNone;
  POINT cursor{};
  if (message == WM_TIMER) {
    if (!GetCursorPos(&cursor)) return;
    POINT client = cursor;
    ScreenToClient(window, &client);
    RegionPromptSample sample;
    sample.visible = IsWindowVisible(window) != 0;
    sample.promptsAllowed = PromptsAllowed();
    sample.promptsOn = promptsOn;
    sample.cell = RegionPromptCell(client.x, client.y);
    sample.inside = PtInRect(&region, client) != 0;
    sample.delay = delay;
    sample.hasText = text[0] != 0;
    action = RegionPromptTick(slot, sample);
  } else if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN) {
    action = RegionPromptPress(slot);
  }
  if (action == RegionPromptAction::kOpen) OpenRegionPrompt(window, text, cursor);
  if (action == RegionPromptAction::kClose) CloseRegionPrompt(text);
}
