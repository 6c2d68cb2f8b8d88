// The program-wide prompts-allowed flag and the life of a prompt window.
// Every hover prompt shows only while the flag is on: the frame turns it on
// and off as the program is activated and deactivated, and the shell's
// menus and dialogs hold it off while they are open.
#pragma once

int PromptsAllowed();
void SetPromptsAllowed(int on);

// Turns the flag off for its own life and puts back what it was: for a
// popup menu or a dialog, or printing.
class PromptsHeldBack {
 public:
  PromptsHeldBack() : previous_(PromptsAllowed()) { SetPromptsAllowed(0); }
  ~PromptsHeldBack() { SetPromptsAllowed(previous_); }
  PromptsHeldBack(const PromptsHeldBack&) = delete;
  PromptsHeldBack& operator=(const PromptsHeldBack&) = delete;

 private:
  int previous_;
};

// A prompt window ticks once a second and goes on the 15th tick.
inline constexpr unsigned kPromptTickMs = 1000;
inline constexpr int kPromptLifeTicks = 15;

// Counts one tick; returns 1 when the prompt's time is up.
int PromptTick(int* ticks);
