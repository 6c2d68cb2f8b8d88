// The system wait cursor behind WaitCursor (base/wait_cursor.h).
#pragma once

// Installs the hooks; the entry routine does so before anything can wait.
void InstallWaitCursor();
