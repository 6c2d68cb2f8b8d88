#include <windows.h>

#include "annotations/new_file.h"

int CreateNewHostFile(const char* hostPath) {
  if (!hostPath || !*hostPath) return 0;
  HANDLE file = CreateFileA(hostPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  return CloseHandle(file) ? 1 : 0;
}
