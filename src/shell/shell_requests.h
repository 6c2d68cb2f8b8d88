// Private requests between the shell, the frame and the pages: window
// messages numbered from the platform's first user message (WM_USER, 0x400),
// written out here so that portable code can name them too.
#pragma once

inline constexpr unsigned kFirstUserMessage = 0x0400;

inline constexpr unsigned PM_SETMODE = kFirstUserMessage + 11;   // tab id or command id
inline constexpr unsigned PM_REPAINT = kFirstUserMessage + 19;   // the page repaints its panes
inline constexpr unsigned PM_PRINT = kFirstUserMessage + 24;     // first: printer device context
inline constexpr unsigned PM_SHOWTEXT = kFirstUserMessage + 29;  // second: text
inline constexpr unsigned FM_CLOSE = kFirstUserMessage + 30;     // to the frame: destroy it
inline constexpr unsigned PM_MAILTEXT = kFirstUserMessage + 31;  // the page mails its entry

// Shell command ids sent with PM_SETMODE (the button bar's commands).
inline constexpr unsigned kCommandCopy = 1001;
inline constexpr unsigned kCommandPrint = 1003;
inline constexpr unsigned kCommandOptions = 1004;
inline constexpr unsigned kCommandMovie = 1005;
inline constexpr unsigned kCommandWeb = 1006;
inline constexpr unsigned kCommandAbout = 1007;
inline constexpr unsigned kCommandBibliography = 1008;
inline constexpr unsigned kCommandMail = 1009;
inline constexpr unsigned kCommandHelp = 1010;
inline constexpr unsigned kCommandExit = 1011;

// Control id of the annotation edit window that all pages share.
inline constexpr int kAnnotationEditId = 13;
// Id of the main window's hover-prompt timer and its period.
inline constexpr unsigned kMainTimerId = 1;
inline constexpr unsigned kMainTimerMs = 100;
