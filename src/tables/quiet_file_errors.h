// The binary copy of a table is written beside the data, which may be on a
// read-only or removable medium: the write must fail quietly rather than ask
// the user to insert a disk. The program installs hooks that switch the
// system's critical-error dialogs off (quiet_file_errors_win.cpp); elsewhere
// there is nothing to switch.
#pragma once

struct QuietFileErrorHooks {
  unsigned (*quiet)() = nullptr;               // switches the dialogs off, returns the old mode
  void (*restore)(unsigned previous) = nullptr;
};

void SetQuietFileErrorHooks(const QuietFileErrorHooks& hooks);

class QuietFileErrors {
 public:
  QuietFileErrors();
  ~QuietFileErrors();
  QuietFileErrors(const QuietFileErrors&) = delete;
  QuietFileErrors& operator=(const QuietFileErrors&) = delete;

 private:
  unsigned previous_ = 0;
  int active_ = 0;
};
