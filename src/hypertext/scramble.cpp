#include "hypertext/scramble.h"

void Scramble(char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) + kScrambleOffset);
}

void Unscramble(char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) - kScrambleOffset);
}
