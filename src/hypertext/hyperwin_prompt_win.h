// The prompt windows as the hypertext window uses them; the one place that
// knows where they are made. The prompts-allowed flag and PromptsHeldBack
// come from the shell's prompt state.
#pragma once

#include <windows.h>

#include "shell/prompt_state.h"

// A prompt with the text at a screen point (none: at the mouse); it replaces
// any prompt shown. None when no prompt could be made.
HWND OpenPrompt(HWND owner, const char* text, const POINT* at);
// 1 while the prompt still exists.
int PromptStillOpen(HWND prompt);
// Closes the prompt if it still exists.
void ClosePrompt(HWND prompt);
