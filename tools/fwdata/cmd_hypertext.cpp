// Hypertext files and media names: scramble and unscramble files, print a
// record as the reader returns it, list an entry's media file names.
#include <cstdio>
#include <cstring>
#include <vector>

#include "command.h"
#include "hypertext/hyperfile.h"
#include "hypertext/media_names.h"
#include "hypertext/scramble.h"

namespace {

int ReadAll(const char* path, std::vector<char>* bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return 0;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->insert(bytes->end(), chunk, chunk + n);
  int ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

int WriteAll(const char* path, const std::vector<char>& bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  int ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0) ok = 0;
  return ok;
}

int Convert(int argc, char** argv, void (*step)(char*, std::size_t)) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fwdata %s IN OUT\n", argv[0]);
    return 2;
  }
  std::vector<char> bytes;
  if (!ReadAll(argv[1], &bytes)) {
    std::fprintf(stderr, "fwdata: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!bytes.empty()) step(bytes.data(), bytes.size());
  if (!WriteAll(argv[2], bytes)) {
    std::fprintf(stderr, "fwdata: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

int RunScramble(int argc, char** argv) { return Convert(argc, argv, Scramble); }
int RunUnscramble(int argc, char** argv) { return Convert(argc, argv, Unscramble); }

int RunRecord(int argc, char** argv) {
  int noFallback = 0;
  const char* args[2] = {};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-fallback") == 0) noFallback = 1;
    else if (count < 2) args[count++] = argv[i];
    else count = 3;
  }
  if (count != 2) {
    std::fprintf(stderr, "usage: fwdata record FILE KEY [--no-fallback]\n");
    return 2;
  }
  // The reader holds almost a megabyte; one for the tool's run.
  static HyperFile reader;
  if (!reader.OpenPath(args[0])) {
    std::fprintf(stderr, "fwdata: cannot open %s\n", args[0]);
    return 2;
  }
  const char* text = reader.GetRecord(args[1], noFallback);
  if (!text) return 1;
  std::fwrite(text, 1, std::strlen(text), stdout);
  return 0;
}

int RunMedia(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwdata media NAME\n");
    return 2;
  }
  static const char* const kExtensions[] = {".bmp", ".wav"};
  for (const char* extension : kExtensions) {
    MediaNames names;
    MakeMediaNames(argv[1], extension, &names);
    for (int i = 0; i < names.count; ++i) std::printf("%s\n", names.names[i]);
  }
  return 0;
}

FwdataRegistrar reg_scramble("scramble", "scramble IN OUT", RunScramble);
FwdataRegistrar reg_unscramble("unscramble", "unscramble IN OUT", RunUnscramble);
FwdataRegistrar reg_record("record", "record FILE KEY [--no-fallback]", RunRecord);
FwdataRegistrar reg_media("media", "media NAME", RunMedia);

}  // namespace
