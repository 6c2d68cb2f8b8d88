#include "base/path_util.h"

#include <cctype>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32
#include <direct.h>
#define getcwd _getcwd
#else
#include <unistd.h>
#endif

int CopyText(char* dst, std::size_t size, const char* src) {
  if (!dst || size == 0) return 0;
  if (!src) src = "";
  std::size_t n = std::strlen(src);
  int fit = n < size;
  if (!fit) n = size - 1;
  std::memcpy(dst, src, n);
  dst[n] = 0;
  return fit;
}

int AppendText(char* dst, std::size_t size, const char* src) {
  if (!dst || size == 0) return 0;
  std::size_t used = strnlen(dst, size);
  if (used >= size) {
    dst[size - 1] = 0;
    return 0;
  }
  return CopyText(dst + used, size - used, src);
}

void LowerInPlace(char* text) {
  for (; text && *text; ++text) *text = LowerAscii(*text);
}

void UpperInPlace(char* text) {
  for (; text && *text; ++text) *text = UpperAscii(*text);
}

int CompareNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int ca = static_cast<unsigned char>(LowerAscii(*a));
    const int cb = static_cast<unsigned char>(LowerAscii(*b));
    if (ca != cb) return ca - cb;
    if (!ca) return 0;
  }
}

int BeginsNoCase(const char* text, const char* prefix) {
  if (!prefix) return 1;
  if (!text) return !*prefix;
  for (; *prefix; ++text, ++prefix)
    if (LowerAscii(*text) != LowerAscii(*prefix)) return 0;  // also at the end of text
  return 1;
}

const char* BaseName(const char* path) {
  if (!path) return "";
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

void CurrentFolder(char* out, std::size_t size) {
  if (!out || size == 0) return;
  out[0] = 0;
  if (!getcwd(out, static_cast<int>(size))) {
    out[0] = 0;
    return;
  }
#ifndef _WIN32
  for (char* p = out; *p; ++p)
    if (*p == '/') *p = '\\';
#endif
  std::size_t n = std::strlen(out);
  if (n > 1 && out[n - 1] == '\\') out[n - 1] = 0;
}

void HostPath(const char* path, char* out, std::size_t size) {
  CopyText(out, size, path);
#ifndef _WIN32
  for (char* p = out; *p; ++p)
    if (*p == '\\') *p = '/';
#endif
}

int PathExists(const char* path) {
  char host[1024];
  HostPath(path, host, sizeof host);
  std::size_t n = std::strlen(host);
  // stat refuses a trailing separator on some systems.
  while (n > 1 && (host[n - 1] == '/' || host[n - 1] == '\\')) host[--n] = 0;
  struct stat st;
  return stat(host, &st) == 0 ? 1 : 0;
}
