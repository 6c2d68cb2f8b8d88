// Process-wide state of the shell: the command-line flags, the folders the
// process started in and what start-up found outside the program. Every
// part reads these; only the entry routine and start-up (and tests) write
// them.
#pragma once

struct ProcessState {
  int silent = 0;       // error message boxes are not shown
  int colourReset = 0;  // pages ignore their saved colours
  int debug = 0;        // working folder left as it was; help opened by bare name
  int webAvailable = 0;  // a program is registered for ".HTM": the bar has its web button
  char startFolder[256] = {};    // working folder at process start
  char programFolder[256] = {};  // folder of the executable, no trailing backslash
};

ProcessState& Process();

// Lower-cases the command line in place and sets the flags for every switch
// found anywhere in it (plain substring search, so "/rs" sets both flags).
void ParseSwitches(char* commandLine);
