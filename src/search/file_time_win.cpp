#include <windows.h>

#include "search/file_time.h"

int FileModifiedTime(const char* path, std::int64_t* time) {
  if (!path || !path[0] || !time) return 0;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
  // 100-nanosecond ticks since 1601.
  *time = static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                    data.ftLastWriteTime.dwLowDateTime);
  return 1;
}
