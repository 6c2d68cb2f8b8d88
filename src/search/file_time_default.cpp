#include <sys/stat.h>

#include <cstring>

#include "base/path_util.h"
#include "search/file_time.h"

int FileModifiedTime(const char* path, std::int64_t* time) {
  if (!path || !path[0] || !time) return 0;
  char host[1024];
  if (std::strlen(path) >= sizeof host) return 0;  // a cut path would name another file
  HostPath(path, host, sizeof host);
  struct stat st;
  if (stat(host, &st) != 0) return 0;
  // Nanoseconds since 1970, so that files written within one second still
  // come in order.
  *time = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 1;
}
