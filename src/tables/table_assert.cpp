#include "tables/table_assert.h"

#include <cstdio>
#include <cstring>

#include "base/reporter.h"

void ReportTableAssertion(const char* message, const char* tablePath, const char* sourceFile,
                          int line) {
  const char* name = sourceFile ? sourceFile : "";
  for (const char* p = name; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  char text[2600];
  std::snprintf(text, sizeof text, "%s%s\nFile: %s  Line:%i", message ? message : "",
                tablePath ? tablePath : "", name, line);
  ReportError(text, "Assertion Error");
}
