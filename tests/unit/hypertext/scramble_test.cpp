#include "hypertext/scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScrambleTest, UnscrambleUndoesScrambleForEveryByte) {
  std::string bytes(256, 0);
  for (int i = 0; i < 256; ++i) bytes[i] = static_cast<char>(i);
  std::string stored = bytes;
  Scramble(stored.data(), stored.size());
  EXPECT_NE(stored, bytes);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(static_cast<unsigned char>(stored[i]), static_cast<unsigned char>(i + kScrambleOffset));
  Unscramble(stored.data(), stored.size());
  EXPECT_EQ(stored, bytes);
}

// The reader opens files in text mode: on Windows stored CR LF pairs would
// fold and a stored Ctrl-Z would end the file. No text byte may be stored
// as one of them.
TEST(ScrambleTest, TextBytesAreNeverStoredAsBytesTextModeActsOn) {
  for (int c = 0; c < 256; ++c) {
    bool text = c == '\t' || c == '\n' || c == '\r' || c >= 0x20;
    if (!text) continue;
    char b = static_cast<char>(c);
    Scramble(&b, 1);
    unsigned char stored = static_cast<unsigned char>(b);
    EXPECT_NE(stored, 0x0A) << c;
    EXPECT_NE(stored, 0x0D) << c;
    EXPECT_NE(stored, 0x1A) << c;
  }
}

}  // namespace
