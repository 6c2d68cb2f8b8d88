#include "tables/table_arena.h"

#include <cstring>

unsigned char* TableArena::Allocate(std::size_t size) {
  if (size > capacity_ - used_ || chunks_.empty()) {
    // A request larger than a chunk gets a chunk of its own.
    std::size_t chunk = size > kChunk ? size : kChunk;
    chunks_.emplace_back(new unsigned char[chunk]());
    used_ = 0;
    capacity_ = chunk;
  }
  unsigned char* p = chunks_.back().get() + used_;
  used_ += size;
  return p;
}

const char* TableArena::Keep(const char* text, std::size_t length) {
  char* copy = reinterpret_cast<char*>(Allocate(length + 1));
  if (length) std::memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

void TableArena::Clear() {
  chunks_.clear();
  used_ = 0;
  capacity_ = 0;
}
