#include "base/dib.h"

#include <cstdlib>
#include <utility>

#include "base/le_bytes.h"

PackedDib::~PackedDib() { Reset(); }

PackedDib::PackedDib(PackedDib&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PackedDib& PackedDib::operator=(PackedDib&& other) noexcept {
  if (this != &other) {
    Reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

int PackedDib::Allocate(std::size_t size) {
  Reset();
  if (size == 0) return 1;
  data_ = static_cast<unsigned char*>(std::calloc(size, 1));
  if (!data_) return 0;
  size_ = size;
  return 1;
}

void PackedDib::Reset() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
}

namespace {

// The fields both header forms share, read without trusting anything past
// the header itself.
struct Header {
  DibHeaderForm form = DibHeaderForm::None;
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  int planes = 0;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t colorsUsed = 0;
};

int ReadHeader(DibView dib, Header* h) {
  if (!dib.data || dib.size < 4) return 0;
  const unsigned char* p = dib.data;
  h->size = ReadLe32(p);
  if (h->size == kCoreHeaderSize) {
    if (dib.size < kCoreHeaderSize) return 0;
    h->form = DibHeaderForm::Core;
    h->width = ReadLe16(p + 4);
    h->height = ReadLe16(p + 6);
    h->planes = ReadLe16(p + 8);
    h->bitCount = ReadLe16(p + 10);
    return 1;
  }
  if (h->size >= kInfoHeaderSize) {
    if (dib.size < kInfoHeaderSize) return 0;
    h->form = DibHeaderForm::Info;
    h->width = ReadLeS32(p + 4);
    h->height = ReadLeS32(p + 8);
    h->planes = ReadLe16(p + 12);
    h->bitCount = ReadLe16(p + 14);
    h->compression = ReadLe32(p + 16);
    h->imageSize = ReadLe32(p + 20);
    h->colorsUsed = ReadLe32(p + 32);
    return 1;
  }
  return 0;
}

std::uint32_t ColorCountOf(const Header& h) {
  if (h.form == DibHeaderForm::Info && h.colorsUsed != 0) return h.colorsUsed;
  switch (h.bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

std::uint64_t EntrySizeOf(const Header& h) { return h.form == DibHeaderForm::Core ? 3 : 4; }

// A bare 40-byte header with bit fields is followed by three colour masks;
// the longer headers hold the masks themselves.
std::uint64_t MasksSizeOf(const Header& h) {
  return (h.form == DibHeaderForm::Info && h.size == kInfoHeaderSize && h.compression == 3) ? 12 : 0;
}

std::uint64_t BitsOffsetOf(const Header& h) {
  return std::uint64_t{h.size} + MasksSizeOf(h) + std::uint64_t{ColorCountOf(h)} * EntrySizeOf(h);
}

int DepthAndCompressionFit(const Header& h) {
  switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return 0;
  }
  switch (h.compression) {
    case 0: return 1;
    case 1: return h.bitCount == 8 && h.height > 0;   // RLE8
    case 2: return h.bitCount == 4 && h.height > 0;   // RLE4
    case 3:  // the masks follow a bare 40-byte header or lie inside a V2 and longer one
      return (h.bitCount == 16 || h.bitCount == 32) && (h.size == kInfoHeaderSize || h.size >= 52);
    default: return 0;  // JPEG, PNG and the rest are not drawn
  }
}

}  // namespace

DibHeaderForm DibForm(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? h.form : DibHeaderForm::None;
}

std::uint32_t DibColorCount(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? ColorCountOf(h) : 0;
}

std::size_t DibPaletteSize(DibView dib) {
  Header h;
  if (!ReadHeader(dib, &h)) return 0;
  return static_cast<std::size_t>(std::uint64_t{ColorCountOf(h)} * EntrySizeOf(h));
}

std::size_t DibBits(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? static_cast<std::size_t>(BitsOffsetOf(h)) : 0;
}

std::int32_t DibWidth(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? h.width : 0;
}

std::int32_t DibHeight(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? h.height : 0;
}

int DibBitCount(DibView dib) {
  Header h;
  return ReadHeader(dib, &h) ? h.bitCount : 0;
}

int DibCheckLayout(DibView dib, DibLayout* layout) {
  Header h;
  if (!ReadHeader(dib, &h)) return 0;
  if (h.size > dib.size) return 0;
  if (h.width <= 0 || h.height == 0) return 0;
  if (!DepthAndCompressionFit(h)) return 0;

  const std::uint64_t bits = BitsOffsetOf(h);
  if (bits > dib.size) return 0;
  const std::uint64_t room = dib.size - bits;

  std::uint64_t pixels = 0;
  if (h.compression == 1 || h.compression == 2) {
    // Run-length rows have no fixed size; the header's image size bounds them.
    if (h.imageSize == 0) return 0;
    pixels = h.imageSize;
  } else {
    const std::uint64_t stride = (std::uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    const std::int64_t rows = h.height < 0 ? -std::int64_t{h.height} : std::int64_t{h.height};
    pixels = stride * std::uint64_t(rows);
  }
  if (pixels > room) return 0;

  if (layout) {
    layout->form = h.form;
    layout->headerSize = h.size;
    layout->width = h.width;
    layout->height = h.height;
    layout->planes = h.planes;
    layout->bitCount = h.bitCount;
    layout->compression = h.compression;
    layout->imageSize = h.imageSize;
    layout->colorCount = ColorCountOf(h);
    layout->entrySize = static_cast<std::size_t>(EntrySizeOf(h));
    layout->masksSize = static_cast<std::size_t>(MasksSizeOf(h));
    layout->colorTable = h.size + layout->masksSize;
    layout->bitsOffset = static_cast<std::size_t>(bits);
    layout->pixelBytes = static_cast<std::size_t>(pixels);
  }
  return 1;
}
