#include "tables/common_folder.h"

#include <cstring>

#include "base/path_util.h"

int CommonDataFolder(const char* dataFolder, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  if (!dataFolder || !CopyText(out, size, dataFolder)) {
    out[0] = 0;
    return 0;
  }
  LowerInPlace(out);
  static const char kPart[] = "\\data\\";
  const std::size_t partLen = sizeof kPart - 1;
  const std::size_t len = std::strlen(out);
  char* cut = nullptr;
  char* last = nullptr;
  for (char* p = std::strstr(out, kPart); p; p = std::strstr(p + 1, kPart)) {
    last = p + partLen;
    if (static_cast<std::size_t>(last - out) < len) cut = last;
  }
  if (!cut) cut = last;
  if (!cut) {
    out[0] = 0;
    return 0;
  }
  *cut = 0;
  return 1;
}
