// Starting the program registered for a file type (base/association.h) with
// a file path or a web address.
#pragma once

// Starts the registered command with the argument as a process of its own,
// not waited for. Returns 1 when it started or when no program is registered
// (nothing to do); 0 when it could not be started or the argument was
// refused (a double quote in it). Failures are not reported to the user.
int OpenWithAssociation(const char* extension, const char* argument, int preferPlay);
