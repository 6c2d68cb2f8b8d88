// Shut-down: after the message loop, in a fixed order.
#pragma once

// Makes sure the main window's destroy handling has run (it has not when
// the run ended during start-up or on an end request), then tears down the
// rest and starts the restart program when asked. Returns exitCode.
int ShutDownProgram(int exitCode);
