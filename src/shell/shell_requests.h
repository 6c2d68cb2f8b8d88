// The shell's numbers: the command ids of the button bar and the shell's
// fixed window ids. The private requests themselves (PM_SETMODE, FM_CLOSE
// and the rest) are numbered once, in pages/page_requests.h, which this
// header brings in so that shell code can name both.
#pragma once

#include "pages/page_requests.h"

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

// Tab ids, fixed per page kind: without the product pages the tabs are
// 2000, 2002, 2003 and 2005 while the page indexes run 0 to 3.
inline constexpr int kTabHerbs = 2000;
inline constexpr int kTabProducts = 2001;
inline constexpr int kTabComponents = 2002;
inline constexpr int kTabSearch = 2003;
inline constexpr int kTabNutribead = 2004;
inline constexpr int kTabDictionary = 2005;
inline constexpr int kFirstTabId = kTabHerbs;
inline constexpr int kLastTabId = kTabDictionary;
