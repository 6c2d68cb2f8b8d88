// The text a prompt shows: the caller's text, cut to the prompt's buffer,
// without its markup codes (a backslash and the letter after it) and with
// underscores as blanks.
#pragma once

#include <cstddef>

// The longest prompt text, terminator included: the program's shared text
// size, which also bounds the definitions shown in prompts.
inline constexpr std::size_t kPromptTextSize = 14096;

// Writes the prepared text into out (size bytes, at least 1) and returns
// its length. A missing text gives an empty one.
std::size_t PreparePromptText(const char* text, char* out, std::size_t size);
