#include "win/view_file_win.h"

#include <windows.h>

#include "base/view_file.h"
#include "win/association_win.h"

int ViewInRegisteredProgram(const char* text, std::size_t length, const char* extension) {
  char folder[MAX_PATH + 1] = {};
  const DWORD n = GetTempPathA(sizeof folder, folder);
  if (n == 0 || n >= sizeof folder) return 0;
  // GetTempFileNameA makes the empty file, so the name is ours.
  char path[MAX_PATH + 1] = {};
  if (!GetTempFileNameA(folder, "FWT", 0, path)) return 0;
  if (!WriteWholeFile(path, text, length)) return 0;
  return OpenWithAssociation(extension, path, 0);
}
