// Storage for the names, key texts and values of a text table: handed out in
// large chunks so that a load of thousands of rows makes few allocations, and
// nothing moves until the table is freed (texts returned to callers and list
// items point into it).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TableArena {
 public:
  TableArena() = default;
  TableArena(const TableArena&) = delete;
  TableArena& operator=(const TableArena&) = delete;

  // size zeroed bytes that stay in place until Clear.
  unsigned char* Allocate(std::size_t size);
  // A terminated copy of the first length bytes of text.
  const char* Keep(const char* text, std::size_t length);
  void Clear();

 private:
  static constexpr std::size_t kChunk = 64 * 1024;
  std::vector<std::unique_ptr<unsigned char[]>> chunks_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};
