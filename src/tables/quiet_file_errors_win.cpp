#include <windows.h>

#include "tables/quiet_file_errors.h"

QuietFileErrors::QuietFileErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}

QuietFileErrors::~QuietFileErrors() { SetErrorMode(previous_); }
