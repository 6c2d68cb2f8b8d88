// The program's side of the core's seams: message boxes for the reporter,
// the system wait cursor, and ending the run on request.
#pragma once

// Installs all three; the entry routine does so before anything can report.
void InstallShellHooks();

void InstallMessageBoxReporter();
void InstallProgramEnd();

// The exit code carried by the last EndProgram request (0 when none came).
int RequestedExitCode();
