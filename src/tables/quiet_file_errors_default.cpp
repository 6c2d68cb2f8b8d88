#include "tables/quiet_file_errors.h"

QuietFileErrors::QuietFileErrors() {}

QuietFileErrors::~QuietFileErrors() {}
