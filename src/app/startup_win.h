// Start-up: everything from the first look at the command line to the
// moment the message loop can run, in a fixed order.
#pragma once

#include <windows.h>

// Runs the start-up steps. Returns 1 when the message loop should run; 0
// when the program is to end at once (an end was requested during start-up,
// or the frame could not be made). commandLine is lower-cased in place.
int StartProgram(HINSTANCE instance, char* commandLine);

// Milliseconds from the process's creation to the end of the start-up work:
// the pages made and their lists filled, just before the splash's wait for
// its three seconds. 0 before then.
unsigned StartupWorkMs();
// Milliseconds from the process's creation to the entry routine's first
// step: what the system took to load the program.
unsigned StartupEntryMs();
