// fwdata bmp FILE: what the program's bitmap reader makes of a BMP file.
#include <cstdio>

#include "command.h"
#include "base/dib.h"
#include "base/path_util.h"
#include "base/reporter.h"

namespace {

int RunBitmap(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwdata bmp FILE\n");
    return 2;
  }
  const char* path = argv[1];
  if (!PathExists(path)) {
    std::fprintf(stderr, "%s: cannot open\n", path);
    return 1;
  }
  PackedDib dib;
  if (!ReadBitmapFile(path, &dib)) return 1;  // the reader has said why on stderr
  DibLayout layout;
  if (!DibCheckLayout(dib, &layout)) {
    std::fprintf(stderr, "%s: no bitmap after the file header\n", path);
    return 1;
  }
  std::printf("header=%s width=%d height=%d bpp=%d colours=%u\n",
              layout.form == DibHeaderForm::Core ? "core" : "info", static_cast<int>(layout.width),
              static_cast<int>(layout.height), layout.bitCount, static_cast<unsigned>(layout.colorCount));
  return 0;
}

FwdataRegistrar reg_bitmap("bmp", "bmp FILE", RunBitmap);

}  // namespace
