#include "base/view_file.h"

#include <cstdio>

#include "base/path_util.h"

int WriteWholeFile(const char* path, const char* text, std::size_t length) {
  if (!path || !path[0] || (!text && length)) return 0;
  char host[512];
  HostPath(path, host, sizeof host);
  std::FILE* file = std::fopen(host, "wb");
  if (!file) return 0;
  const int written = length == 0 || std::fwrite(text, 1, length, file) == length;
  const int closed = std::fclose(file) == 0;
  return written && closed;
}
