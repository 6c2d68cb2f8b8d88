#include "app/program_bar.h"

#include "base/messages.h"
#include "base/path_util.h"

namespace {
enum class Needs { kNothing, kMail, kMovie, kWeb };

struct Entry {
  ProgramBarButton button;
  Needs needs;
};

// Command 1002 has no button.
constexpr Entry kEntries[kProgramBarButtons] = {
    {{kCommandCopy, "IDB_COPY", "Copy hyperwindow contents"}, Needs::kNothing},
    {{kCommandPrint, "IDB_PRINT", "Print hyperwindow contents"}, Needs::kNothing},
    {{kCommandOptions, "IDB_OPTION", "Program options"}, Needs::kNothing},
    {{kCommandMail, "IDB_MAPI", "Send Mail"}, Needs::kMail},
    {{kCommandMovie, "IDB_AVI", "Show Intro Movie"}, Needs::kMovie},
    {{kCommandWeb, "IDB_HTTP", "Go to Halvorn Internet Site"}, Needs::kWeb},
    {{kCommandAbout, "IDB_ABOUT", "About program"}, Needs::kNothing},
    {{kCommandBibliography, "IDB_BIBLIOGRAPHY", "Bibliography"}, Needs::kNothing},
    {{kCommandHelp, "IDB_HELP", "Help"}, Needs::kNothing},
    {{kCommandExit, "IDB_EXIT", "Exit program"}, Needs::kNothing},
};

int Holds(Needs needs, const ProgramBarConditions& c) {
  switch (needs) {
    case Needs::kMail: return c.mail;
    case Needs::kMovie: return c.movie;
    case Needs::kWeb: return c.web;
    case Needs::kNothing: break;
  }
  return 1;
}
}  // namespace

int ProgramBarButtons(const ProgramBarConditions& conditions, ProgramBarButton* out, int max) {
  if (!out || max <= 0) return 0;
  int n = 0;
  for (const Entry& e : kEntries) {
    if (!Holds(e.needs, conditions)) continue;
    if (n >= max) break;
    out[n++] = e.button;
  }
  return n;
}

int IntroMoviePath(const char* movieFolder, char* out, std::size_t size) {
  return CopyText(out, size, movieFolder ? movieFolder : "") && AppendText(out, size, kIntroMovie);
}
