// The binary reader of tables: every input is taken as a binary file, the
// magic put in front when it is not there.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "datafile_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const unsigned char kMagic[4] = {0x96, 0x19, 0x02, 0x04};
  if (size >= 4 && std::memcmp(data, kMagic, 4) == 0) {
    datafile_fuzz::Run(data, size);
    return 0;
  }
  std::vector<unsigned char> bytes(kMagic, kMagic + 4);
  bytes.insert(bytes.end(), data, data + size);
  datafile_fuzz::Run(bytes.data(), bytes.size());
  return 0;
}
