#include "hypertext/hyperwin_prompt_win.h"

HWND OpenPrompt(HWND, const char*, const POINT*) { return nullptr; }

int PromptStillOpen(HWND prompt) { return prompt && IsWindow(prompt); }

void ClosePrompt(HWND prompt) {
  if (prompt && IsWindow(prompt)) DestroyWindow(prompt);
}
