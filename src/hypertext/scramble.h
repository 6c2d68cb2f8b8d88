// Hypertext files are stored scrambled: every byte is the plain byte plus
// one fixed offset, modulo 256. The reader and every writer of hypertext
// files share the offset below.
#pragma once

#include <cstddef>

// The offset is chosen so that no byte of a text file (tab, LF, CR, printable
// characters, bytes above 0x7F) is stored as CR (0x0D), LF (0x0A) or Ctrl-Z
// (0x1A): the reader opens files in text mode, and on Windows text mode
// would fold stored CR LF pairs and stop at a stored Ctrl-Z. Those three
// stored bytes stand for the plain control bytes 0x11, 0x0E and 0x1E, which
// text never holds.
inline constexpr unsigned char kScrambleOffset = 0xFC;

// In place, over size bytes: plain to stored form.
void Scramble(char* bytes, std::size_t size);
// In place, over size bytes: stored to plain form.
void Unscramble(char* bytes, std::size_t size);
