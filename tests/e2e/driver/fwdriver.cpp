// fwdriver.exe: the end-to-end tests' hands and eyes. A console program run
// under Wine beside fernwise.exe (in the same prefix, so on the same
// desktop); each run carries out one command given as arguments and prints
// what it found on stdout, one fact per line.
//
// Windows are named by a path: a top-level window's class ("Fernwise") or a
// handle ("0x1a2b"), then optional steps separated by "/", each a decimal
// control id or a class name, each found among all descendants of the
// window before it ("Fernwise/FernII/13" is the annotation edit window).
//
// Across processes the wide messages are used: the ANSI forms come back cut
// short under Wine. Every wait is bounded, every send has a time limit.
//
// Exit status: 0 done, 1 not found or timed out, 2 bad usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

constexpr UINT kSendTimeoutMs = 5000;

std::wstring Wide(const char* text) {
  int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (n <= 0) return L"";
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  out.resize(static_cast<std::size_t>(n - 1));
  return out;
}

// UTF-8, with line ends and backslashes escaped so that one fact stays on
// one line.
std::string Printable(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), n, nullptr, nullptr);
  utf8.resize(std::strlen(utf8.c_str()));
  std::string out;
  for (char c : utf8) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

long long Number(const char* text) { return std::strtoll(text, nullptr, 0); }

int IsNumber(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  std::strtoll(text, &end, 0);
  return *end == 0;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// The window's text through WM_GETTEXT, with a time limit on the send.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &length))
    return L"";
  if (length > 1 << 20) length = 1 << 20;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                           reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &copied))
    return L"";
  text.resize(std::wcslen(text.c_str()));
  return text;
}

std::string Handle(HWND window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
  return text;
}

struct ChildSearch {
  const wchar_t* className;  // or null
  int id;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  int match = search->className ? ClassOf(window) == search->className
                                : GetDlgCtrlID(window) == search->id;
  if (!match) return TRUE;
  search->found = window;
  return FALSE;
}

// Resolves a window path (see the top of the file); null when not there.
HWND FindByPath(const char* path) {
  std::string text = path;
  std::size_t slash = text.find('/');
  std::string top = text.substr(0, slash);
  HWND window = nullptr;
  if (top.rfind("0x", 0) == 0) {
    window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(top.c_str(), nullptr, 16)));
    if (!IsWindow(window)) return nullptr;
  } else {
    window = FindWindowW(Wide(top.c_str()).c_str(), nullptr);
  }
  while (window && slash != std::string::npos) {
    std::size_t next = text.find('/', slash + 1);
    std::string step = text.substr(slash + 1, next == std::string::npos ? std::string::npos
                                                                        : next - slash - 1);
    std::wstring stepClass = Wide(step.c_str());
    ChildSearch search{IsNumber(step.c_str()) ? nullptr : stepClass.c_str(),
                       static_cast<int>(Number(step.c_str())), nullptr};
    EnumChildWindows(window, MatchChild, reinterpret_cast<LPARAM>(&search));
    window = search.found;
    slash = next;
  }
  return window;
}

struct TopSearch {
  std::wstring className;
  std::wstring title;
  int anyTitle;
  HWND found;
};

BOOL CALLBACK MatchTop(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<TopSearch*>(param);
  if (ClassOf(window) != search->className) return TRUE;
  if (!search->anyTitle) {
    // The title the system keeps: no message to a program that may be busy.
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (search->title != title) return TRUE;
  }
  search->found = window;
  return FALSE;
}

HWND FindTop(const char* className, const char* title) {
  TopSearch search{Wide(className), Wide(title ? title : ""), !title || !std::strcmp(title, "*"),
                   nullptr};
  EnumWindows(MatchTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Polls every 50 ms until found or the time is up.
template <typename Probe>
HWND WaitFor(DWORD timeoutMs, Probe probe) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND window = probe();
    if (window) return window;
    if (GetTickCount() - start >= timeoutMs) return nullptr;
    Sleep(50);
  }
}

int Usage() {
  std::fputs(
      "usage: fwdriver COMMAND ARGS...\n"
      "  wait-window CLASS TITLE|* TIMEOUT_MS   wait for a top-level window, print its handle\n"
      "  wait-gone PATH TIMEOUT_MS             wait until the window is gone\n"
      "  find PATH                             print the handle of a window\n"
      "  list-children PATH                    one line per descendant: handle parent id class\n"
      "                                        visible x y width height text (tab-separated)\n"
      "  get-text PATH                         the window's text\n"
      "  set-text PATH TEXT                    set the window's text\n"
      "  window-rect PATH                      screen rectangle and client size\n"
      "  client-rect PATH                      the client area's screen rectangle\n"
      "  move-window PATH X Y WIDTH HEIGHT     move and size a window (its own limits apply)\n"
      "  list-items PATH                       the items of a list box or combo box, one a line\n"
      "  send-each PATH MSG FIRST LAST LPARAM  send MSG with each WPARAM from FIRST to LAST,\n"
      "                                        print each result\n"
      "  find-msgbox TIMEOUT_MS                caption, texts and buttons of a message box\n"
      "  press-ok TIMEOUT_MS                   press OK (or the only button) of a message box\n"
      "  close PATH                            post WM_CLOSE\n"
      "  post PATH MSG WPARAM LPARAM           post a message\n"
      "  send PATH MSG WPARAM LPARAM           send a message, print the result\n"
      "  send-key PATH KEY                     post key down and up (F1..F12, RETURN, ESCAPE,\n"
      "                                        TAB, SPACE, a letter or a number)\n"
      "  click PATH X Y [right|double]         post a click at client coordinates\n"
      "  start-child HOLD_MS COMMAND_LINE      start a process (its parent is this driver), print\n"
      "                                        its id, stay HOLD_MS, then end without waiting\n"
      "  process-path PATH                     the executable of the window's process\n"
      "  mouse-move X Y                        put the mouse cursor at a screen point, print\n"
      "                                        where it is then\n"
      "  sleep MS\n",
      stderr);
  return 2;
}

int Found(HWND window) {
  if (!window) {
    std::puts("not found");
    return 1;
  }
  std::printf("%s\n", Handle(window).c_str());
  return 0;
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
  RECT r{};
  GetWindowRect(window, &r);
  HWND parent = GetParent(window);
  POINT origin{r.left, r.top};
  if (parent) ScreenToClient(parent, &origin);
  std::printf("%s\t%s\t%d\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%s\n", Handle(window).c_str(),
              Handle(parent).c_str(), GetDlgCtrlID(window), Printable(ClassOf(window)).c_str(),
              IsWindowVisible(window) ? 1 : 0, origin.x, origin.y, r.right - r.left,
              r.bottom - r.top, Printable(TextOf(window)).c_str());
  return TRUE;
}

// A message box is a dialog (#32770) of another process than this one.
BOOL CALLBACK MatchMessageBox(HWND window, LPARAM param) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
  if (ClassOf(window) != L"#32770") return TRUE;
  *reinterpret_cast<HWND*>(param) = window;
  return FALSE;
}

HWND FindMessageBox() {
  HWND found = nullptr;
  EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

BOOL CALLBACK PrintDialogItem(HWND window, LPARAM) {
  std::wstring cls = ClassOf(window);
  std::wstring text = TextOf(window);
  if (text.empty()) return TRUE;
  if (_wcsicmp(cls.c_str(), L"Static") == 0) std::printf("text: %s\n", Printable(text).c_str());
  else if (_wcsicmp(cls.c_str(), L"Button") == 0)
    std::printf("button: %d %s\n", GetDlgCtrlID(window), Printable(text).c_str());
  return TRUE;
}

BOOL CALLBACK FirstButton(HWND window, LPARAM param) {
  if (_wcsicmp(ClassOf(window).c_str(), L"Button") != 0) return TRUE;
  *reinterpret_cast<int*>(param) = GetDlgCtrlID(window);
  return FALSE;
}

WPARAM KeyCode(const char* key) {
  struct Named {
    const char* name;
    WPARAM vk;
  };
  static const Named names[] = {{"RETURN", VK_RETURN}, {"ENTER", VK_RETURN}, {"ESCAPE", VK_ESCAPE},
                                {"TAB", VK_TAB},       {"SPACE", VK_SPACE},  {"UP", VK_UP},
                                {"DOWN", VK_DOWN},     {"LEFT", VK_LEFT},    {"RIGHT", VK_RIGHT},
                                {"HOME", VK_HOME},     {"END", VK_END},      {"BACK", VK_BACK},
                                {"DELETE", VK_DELETE}, {"PRIOR", VK_PRIOR},  {"NEXT", VK_NEXT}};
  for (const Named& n : names)
    if (!_stricmp(key, n.name)) return n.vk;
  if ((key[0] == 'F' || key[0] == 'f') && key[1] >= '1' && key[1] <= '9') {
    int f = std::atoi(key + 1);
    if (f >= 1 && f <= 24) return VK_F1 + f - 1;
  }
  if (key[0] && !key[1]) {
    SHORT vk = VkKeyScanA(key[0]);
    if (vk != -1) return static_cast<WPARAM>(vk & 0xFF);
  }
  if (IsNumber(key)) return static_cast<WPARAM>(Number(key));
  return 0;
}

int PostKey(HWND window, WPARAM vk) {
  UINT scan = MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
  LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
  LPARAM up = down | (1LL << 30) | (1LL << 31);
  return PostMessageW(window, WM_KEYDOWN, vk, down) && PostMessageW(window, WM_KEYUP, vk, up);
}

int Click(HWND window, int x, int y, const char* kind) {
  LPARAM at = MAKELPARAM(x, y);
  int right = kind && !std::strcmp(kind, "right");
  int dbl = kind && !std::strcmp(kind, "double");
  UINT down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
  WPARAM held = right ? MK_RBUTTON : MK_LBUTTON;
  int ok = PostMessageW(window, WM_MOUSEMOVE, 0, at) && PostMessageW(window, down, held, at) &&
           PostMessageW(window, up, 0, at);
  if (dbl)
    ok = ok && PostMessageW(window, WM_LBUTTONDBLCLK, held, at) && PostMessageW(window, up, 0, at);
  return ok;
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  const char* command = argv[1];
  auto needs = [&](int n) { return argc >= 2 + n; };

  if (!std::strcmp(command, "wait-window") && needs(3)) {
    const char* cls = argv[2];
    const char* title = argv[3];
    return Found(WaitFor(static_cast<DWORD>(Number(argv[4])), [&] { return FindTop(cls, title); }));
  }
  if (!std::strcmp(command, "wait-gone") && needs(2)) {
    const char* path = argv[2];
    DWORD start = GetTickCount();
    DWORD limit = static_cast<DWORD>(Number(argv[3]));
    while (FindByPath(path)) {
      if (GetTickCount() - start >= limit) {
        std::puts("still there");
        return 1;
      }
      Sleep(50);
    }
    std::puts("gone");
    return 0;
  }
  if (!std::strcmp(command, "mouse-move") && needs(2)) {
    // The system cursor itself, so that the program's GetCursorPos sees it.
    int x = static_cast<int>(Number(argv[2])), y = static_cast<int>(Number(argv[3]));
    if (!SetCursorPos(x, y)) return 1;
    POINT at{};
    GetCursorPos(&at);
    std::printf("%ld %ld\n", at.x, at.y);
    return 0;
  }
  if (!std::strcmp(command, "sleep") && needs(1)) {
    Sleep(static_cast<DWORD>(Number(argv[2])));
    return 0;
  }
  if (!std::strcmp(command, "start-child") && needs(2)) {
    std::wstring line = Wide(argv[3]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      std::printf("cannot start: error %lu\n", GetLastError());
      return 1;
    }
    std::printf("child %lu\n", process.dwProcessId);
    std::fflush(stdout);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    Sleep(static_cast<DWORD>(Number(argv[2])));
    return 0;
  }
  if (!std::strcmp(command, "find-msgbox") && needs(1)) {
    HWND box = WaitFor(static_cast<DWORD>(Number(argv[2])), FindMessageBox);
    if (!box) {
      std::puts("not found");
      return 1;
    }
    std::printf("handle: %s\n", Handle(box).c_str());
    std::printf("caption: %s\n", Printable(TextOf(box)).c_str());
    EnumChildWindows(box, PrintDialogItem, 0);
    return 0;
  }
  if (!std::strcmp(command, "press-ok") && needs(1)) {
    HWND box = WaitFor(static_cast<DWORD>(Number(argv[2])), FindMessageBox);
    if (!box) {
      std::puts("not found");
      return 1;
    }
    // Posting the button's command to the dialog ends it the way a click
    // does, without depending on focus or the mouse.
    int id = GetDlgItem(box, IDOK) ? IDOK : 0;
    if (!id) EnumChildWindows(box, FirstButton, reinterpret_cast<LPARAM>(&id));
    if (!id) id = IDOK;
    HWND button = GetDlgItem(box, id);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    std::printf("pressed %d\n", id);
    return 0;
  }

  if (argc < 3) return Usage();
  HWND window = FindByPath(argv[2]);
  if (!window) {
    std::puts("not found");
    return 1;
  }
  if (!std::strcmp(command, "find")) return Found(window);
  if (!std::strcmp(command, "list-children")) {
    EnumChildWindows(window, PrintChild, 0);
    return 0;
  }
  if (!std::strcmp(command, "get-text")) {
    std::printf("%s\n", Printable(TextOf(window)).c_str());
    return 0;
  }
  if (!std::strcmp(command, "set-text") && needs(2)) {
    std::wstring text = Wide(argv[3]);
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                               SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)
               ? 0
               : 1;
  }
  if (!std::strcmp(command, "window-rect")) {
    RECT r{}, c{};
    GetWindowRect(window, &r);
    GetClientRect(window, &c);
    std::printf("rect: %ld %ld %ld %ld\nclient: %ld %ld\nvisible: %d\n", r.left, r.top, r.right,
                r.bottom, c.right - c.left, c.bottom - c.top, IsWindowVisible(window) ? 1 : 0);
    return 0;
  }
  if (!std::strcmp(command, "client-rect")) {
    RECT c{};
    GetClientRect(window, &c);
    POINT corners[2] = {{c.left, c.top}, {c.right, c.bottom}};
    MapWindowPoints(window, nullptr, corners, 2);
    std::printf("%ld %ld %ld %ld\n", corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    return 0;
  }
  if (!std::strcmp(command, "move-window") && needs(5)) {
    // SetWindowPos goes through the window's own size limits
    // (WM_GETMINMAXINFO), as sizing by the user does.
    return SetWindowPos(window, nullptr, static_cast<int>(Number(argv[3])),
                        static_cast<int>(Number(argv[4])), static_cast<int>(Number(argv[5])),
                        static_cast<int>(Number(argv[6])), SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (!std::strcmp(command, "send-each") && needs(5)) {
    // One run for a series of questions that differ only in WPARAM.
    UINT message = static_cast<UINT>(Number(argv[3]));
    long long first = Number(argv[4]), last = Number(argv[5]);
    LPARAM lParam = static_cast<LPARAM>(Number(argv[6]));
    if (last < first || last - first >= 100000) return Usage();
    for (long long w = first; w <= last; ++w) {
      DWORD_PTR result = 0;
      if (!SendMessageTimeoutW(window, message, static_cast<WPARAM>(w), lParam, SMTO_ABORTIFHUNG,
                               kSendTimeoutMs, &result)) {
        std::puts("no answer");
        return 1;
      }
      std::printf("%lld\n", static_cast<long long>(result));
    }
    return 0;
  }
  if (!std::strcmp(command, "list-items")) {
    // A combo box or a list box, told apart by its class; any other window
    // has no items.
    std::wstring cls = ClassOf(window);
    int combo = !_wcsicmp(cls.c_str(), L"ComboBox");
    if (!combo && _wcsicmp(cls.c_str(), L"ListBox") && _wcsicmp(cls.c_str(), L"ComboLBox")) {
      std::puts("not a list");
      return 1;
    }
    UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT;
    UINT getLength = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    UINT getText = combo ? CB_GETLBTEXT : LB_GETTEXT;
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(window, getCount, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &count)) {
      std::puts("no answer");
      return 1;
    }
    for (DWORD_PTR i = 0; i < count && i < 100000; ++i) {
      DWORD_PTR length = 0;
      if (!SendMessageTimeoutW(window, getLength, i, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length) ||
          static_cast<LONG_PTR>(length) < 0 || length > 1 << 16)
        length = 0;
      std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
      DWORD_PTR copied = 0;
      if (!SendMessageTimeoutW(window, getText, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                               kSendTimeoutMs, &copied))
        text.clear();
      text.resize(std::wcslen(text.c_str()));
      std::printf("%s\n", Printable(text).c_str());
    }
    return 0;
  }
  if (!std::strcmp(command, "process-path")) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process) {
      std::puts("cannot open the process");
      return 1;
    }
    wchar_t path[1024] = {};
    DWORD size = 1024;
    BOOL ok = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (!ok) {
      std::puts("no path");
      return 1;
    }
    std::printf("%s\n", Printable(path).c_str());
    return 0;
  }
  if (!std::strcmp(command, "close")) return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if ((!std::strcmp(command, "post") || !std::strcmp(command, "send")) && needs(4)) {
    UINT message = static_cast<UINT>(Number(argv[3]));
    WPARAM wParam = static_cast<WPARAM>(Number(argv[4]));
    LPARAM lParam = static_cast<LPARAM>(Number(argv[5]));
    if (command[0] == 'p') return PostMessageW(window, message, wParam, lParam) ? 0 : 1;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &result)) {
      std::puts("no answer");
      return 1;
    }
    std::printf("%lld\n", static_cast<long long>(result));
    return 0;
  }
  if (!std::strcmp(command, "send-key") && needs(2)) {
    WPARAM vk = KeyCode(argv[3]);
    if (!vk) return Usage();
    return PostKey(window, vk) ? 0 : 1;
  }
  if (!std::strcmp(command, "click") && needs(3)) {
    return Click(window, static_cast<int>(Number(argv[3])), static_cast<int>(Number(argv[4])),
                 argc > 5 ? argv[5] : nullptr)
               ? 0
               : 1;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  int status = Run(argc, argv);
  std::fflush(stdout);
  return status;
}
