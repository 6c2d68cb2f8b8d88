#include <fcntl.h>
#include <unistd.h>

#include "annotations/new_file.h"

int CreateNewHostFile(const char* hostPath) {
  if (!hostPath || !*hostPath) return 0;
  int fd = open(hostPath, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return 0;
  return close(fd) == 0 ? 1 : 0;
}
