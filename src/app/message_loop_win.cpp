#include "app/message_loop_win.h"

#include <windows.h>

#include "app/shell_win.h"

int RunMessageLoop() {
  MSG msg{};
  for (;;) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) break;        // the quit request
    if (got == -1) return 0;    // cannot happen with no window filter; end plainly
    TranslateMessage(&msg);
    // F1 released anywhere goes to the main window, which opens the help
    // for the active page, whichever child had the focus.
    if (msg.message == WM_KEYUP && msg.wParam == VK_F1 && Shell().mainWindow)
      msg.hwnd = Shell().mainWindow;
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
