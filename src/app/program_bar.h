// The program's own button bar: which command buttons it carries, in which
// order, and under which conditions. The bar along the bottom of the main
// window is built from this list at start-up.
#pragma once

#include <cstddef>

struct ProgramBarConditions {
  int mail = 0;   // the mail support loaded
  int movie = 0;  // a program is registered for ".AVI" and the intro movie exists
  int web = 0;    // a program is registered for ".HTM"
};

struct ProgramBarButton {
  unsigned commandId = 0;
  const char* bitmap = nullptr;  // the glyph's resource name
  const char* prompt = nullptr;
};

inline constexpr int kProgramBarButtons = 10;

// Fills out with the buttons whose conditions hold, in bar order; returns
// how many (at most max).
int ProgramBarButtons(const ProgramBarConditions& conditions, ProgramBarButton* out, int max);

// The publisher's web site, which the web button opens (a build setting).
inline constexpr const char* kPublisherWebAddress = FERNWISE_PUBLISHER_URL;
// The intro movie the movie button plays, in the movie folder.
inline constexpr const char* kIntroMovie = "RIZUVED2.AVI";
// The intro movie's path in the movie folder (which ends in a backslash)
// into out; 0 when it does not fit in size bytes.
int IntroMoviePath(const char* movieFolder, char* out, std::size_t size);
