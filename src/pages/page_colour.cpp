#include "pages/page_colour.h"

#include <cstdio>
#include <cstring>

#include "pages/page_values.h"
#include "base/process_state.h"
#include "base/settings_key.h"
#include "base/settings_store.h"
#include "base/settings_values.h"

namespace {
std::uint8_t ComponentAt(const char* text, std::size_t length, std::size_t offset) {
  if (offset >= length) return 0;
  int value = ParseNumber(text + offset);
  if (value < 0) value = 0;
  if (value > 255) value = 255;
  return static_cast<std::uint8_t>(value);
}
}  // namespace

RgbColour ParsePageColour(const char* text, RgbColour fallback) {
  if (!text || text[0] == 'N') return fallback;
  const std::size_t length = std::strlen(text);
  return {ComponentAt(text, length, 0), ComponentAt(text, length, 5), ComponentAt(text, length, 10)};
}

int FormatPageColour(RgbColour colour, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  const int n = std::snprintf(out, size, "%04i %04i %04i", colour.red, colour.green, colour.blue);
  if (n < 0 || static_cast<std::size_t>(n) >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

RgbColour ReadPageColour(const char* pageName, RgbColour defaultColour) {
  if (Process().colourReset) return defaultColour;
  char name[kPageValueNameSize];
  if (!PageValueName(pageName, kColourWord, name, sizeof name)) return defaultColour;
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  char text[kPageColourTextSize];
  if (!key.IsOpen() || !key.ReadText(name, text, sizeof text)) return defaultColour;
  return ParsePageColour(text, defaultColour);
}

int WritePageColour(const char* pageName, RgbColour colour) {
  char name[kPageValueNameSize];
  char text[32];
  if (!PageValueName(pageName, kColourWord, name, sizeof name) || !FormatPageColour(colour, text, sizeof text))
    return 0;
  StoreKey key = OpenProgramKey();
  return key.IsOpen() && WriteTextValue(key, name, text);
}
