// The program's message loop.
#pragma once

// Runs until the quit request; returns the exit code it carries.
int RunMessageLoop();
