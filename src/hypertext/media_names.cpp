#include "hypertext/media_names.h"

#include <cstring>

#include "base/path_util.h"
#include "base/settings.h"

namespace {

// Media names are lower case with underscores for blanks.
char Normalised(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u == ' ') return '_';
  return LowerAscii(c);
}

// Adds one candidate: len normalised characters of name from start, the
// last one replaced by last when it is not 0, and the extension.
void AddCandidate(MediaNames* out, const char* start, std::size_t len, char last,
                  const char* extension) {
  if (len == 0 || out->count >= 3) return;
  char* name = out->names[out->count];
  for (std::size_t i = 0; i < len; ++i) name[i] = Normalised(start[i]);
  if (last) name[len - 1] = last;
  name[len] = 0;
  CopyText(name + len, kMediaNameSize - len, extension);
  ++out->count;
}

// Candidates hold no folder part: a name that would lead out of the media
// folder is not looked for.
int IsPlainName(const char* name) {
  return !std::strchr(name, '\\') && !std::strchr(name, '/') && !std::strchr(name, ':');
}

const char* FindMedia(const char* entryName, const char* folder, const char* extension,
                      char* result, std::size_t size) {
  if (!entryName || !*entryName || !folder || !*folder) return nullptr;
  MediaNames names;
  MakeMediaNames(entryName, extension, &names);
  for (int i = 0; i < names.count; ++i) {
    if (!IsPlainName(names.names[i])) continue;
    if (!CopyText(result, size, folder) || !AppendText(result, size, names.names[i])) continue;
    if (PathExists(result)) return result;
  }
  result[0] = 0;
  return nullptr;
}

}  // namespace

char MediaCheckLetter(const char* entryName) {
  int sum = 0;
  if (entryName && *entryName)
    for (const char* p = entryName + 1; *p; ++p) sum += static_cast<signed char>(Normalised(*p));
  int s = static_cast<signed char>(static_cast<unsigned char>(sum & 0xFF));
  int m = (s - 97) % 26;
  if (m < 0) m += 26;
  return static_cast<char>('a' + m);
}

int MakeMediaNames(const char* entryName, const char* extension, MediaNames* out) {
  if (!out) return 0;
  *out = MediaNames{};
  if (!entryName || !extension || std::strlen(extension) > 4) return 0;
  const std::size_t n = std::strlen(entryName);
  AddCandidate(out, entryName, n < 8 ? n : 8, 0, extension);  // rule A
  if (n <= 8) return out->count;

  // Rule B: the part after the first underscore, else the name's end.
  std::size_t start = n - 8;
  std::size_t len = 8;
  for (std::size_t i = 0; i < n; ++i)
    if (Normalised(entryName[i]) == '_') {
      start = i + 1;
      len = n - start < 8 ? n - start : 8;
      break;
    }
  AddCandidate(out, entryName + start, len, 0, extension);

  // Rule C: rule B's base with a check letter for its last character. When
  // the name ends with its first underscore the base is empty and, like the
  // rule B candidate, this one is left out.
  if (len > 0) {
    char letter = MediaCheckLetter(entryName);
    char last = Normalised(entryName[start + len - 1]);
    if (last == letter)
      last = static_cast<char>(static_cast<unsigned char>(letter) + static_cast<unsigned char>(last) - 96);
    else
      last = letter;
    AddCandidate(out, entryName + start, len, last, extension);
  }
  return out->count;
}

const char* PicturePath(const char* entryName, const char* folder) {
  static char result[kMediaPathSize];
  return FindMedia(entryName, folder, ".bmp", result, sizeof result);
}

const char* SoundPath(const char* entryName) {
  static char result[kMediaPathSize];
  return FindMedia(entryName, TheSettings().soundFolder, ".wav", result, sizeof result);
}

int MakePartUsedPath(const char* plantPicturePath, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  if (!plantPicturePath) return 0;
  const char* dot = std::strchr(plantPicturePath, '.');
  if (!dot) return 0;
  const char* base = dot;
  while (base > plantPicturePath && base[-1] != '\\') --base;
  std::size_t baseLen = static_cast<std::size_t>(dot - base);
  if (baseLen <= 6) {
    // Room for the '2': the path up to the '.' and "2.BMP".
    std::size_t head = static_cast<std::size_t>(dot - plantPicturePath);
    if (head + 5 >= size) return 0;
    std::memcpy(out, plantPicturePath, head);
    CopyText(out + head, size - head, "2.BMP");
    return 1;
  }
  if (!CopyText(out, size, plantPicturePath)) {
    out[0] = 0;
    return 0;
  }
  out[dot - plantPicturePath - 1] = '2';
  return 1;
}

const char* PartUsedPath(const char* plantPicturePath) {
  static char result[kMediaPathSize];
  return MakePartUsedPath(plantPicturePath, result, sizeof result) ? result : nullptr;
}
