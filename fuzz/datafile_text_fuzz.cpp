// The text reader of tables on any bytes.
#include <cstddef>
#include <cstdint>

#include "datafile_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  datafile_fuzz::Run(data, size);
  return 0;
}
