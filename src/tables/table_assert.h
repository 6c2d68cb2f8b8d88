// A failed consistency check of the table engine: an "Assertion Error" box
// naming the check, the table and where the check is; work then carries on.
#pragma once

void ReportTableAssertion(const char* message, const char* tablePath, const char* sourceFile,
                          int line);

// The source file is shown by its name alone.
#define TABLE_ASSERTION(message, tablePath) \
  ReportTableAssertion((message), (tablePath), __FILE__, __LINE__)
