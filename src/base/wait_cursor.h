// Long operations show the wait cursor and restore the previous one. The core
// cannot touch cursors itself; the program installs the two hooks at start.
#pragma once

struct WaitCursorHooks {
  void* (*show)() = nullptr;            // shows the wait cursor, returns the previous one
  void (*restore)(void* previous) = nullptr;
};

void SetWaitCursorHooks(const WaitCursorHooks& hooks);

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  void* previous_ = nullptr;
};
