// Start-up: everything from the first look at the command line to the
// moment the message loop can run, in a fixed order.
#pragma once

#include <windows.h>

// Runs the start-up steps. Returns 1 when the message loop should run; 0
// when the program is to end at once (an end was requested during start-up,
// or the frame could not be made). commandLine is lower-cased in place.
int StartProgram(HINSTANCE instance, char* commandLine);
