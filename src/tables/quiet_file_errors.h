// The binary copy of a table is written beside the data, which may be on a
// read-only or removable medium: the write must fail quietly rather than ask
// the user to insert a disk. On Windows the system's critical-error dialogs
// are switched off while a QuietFileErrors lives
// (quiet_file_errors_win.cpp); elsewhere there is nothing to switch
// (quiet_file_errors_default.cpp).
#pragma once

class QuietFileErrors {
 public:
  QuietFileErrors();
  ~QuietFileErrors();
  QuietFileErrors(const QuietFileErrors&) = delete;
  QuietFileErrors& operator=(const QuietFileErrors&) = delete;

 private:
  [[maybe_unused]] unsigned previous_ = 0;  // the error mode to restore
};
