// A page's stored values: the colour and the two position values, read
// from a store that holds whatever the input says, then a splitter drag
// driven by the rest of the input. The positions must end inside the
// layout's ranges whatever was stored.
//
// Input: four bytes of client width, height and caption height, then the
// colour, position and edit-position texts separated by newlines, then
// pairs of signed 16-bit mouse coordinates.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pages/page_colour.h"
#include "pages/pane_layout.h"
#include "pages/splitter.h"
#include "base/memory_store.h"
#include "base/settings.h"
#include "base/settings_store.h"

namespace {
std::string NextText(const std::uint8_t*& p, const std::uint8_t* end) {
  std::string text;
  while (p < end && *p != '\n') {
    const char c = static_cast<char>(*p++);
    text += c ? c : ' ';  // a zero would end the stored text early
  }
  if (p < end) ++p;
  return text;
}

int Next16(const std::uint8_t*& p, const std::uint8_t* end) {
  if (end - p < 2) return 0;
  const int v = static_cast<std::int16_t>(p[0] | (p[1] << 8));
  p += 2;
  return v;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static MemoryStore store;
  store.Clear();
  SetProgramStore(&store);
  TheSettings().SavePosition = 1;

  const int width = 200 + data[0] * 8;   // 200 ... 2240
  const int height = 200 + data[1] * 8;
  const int u = 1 + data[2] % 40;
  const int buttonRow = data[3] & 1;
  const std::uint8_t* p = data + 4;
  const std::uint8_t* end = data + size;
  const std::string colour = NextText(p, end);
  const std::string position = NextText(p, end);
  const std::string editPosition = NextText(p, end);
  store.Set(StoreRoot::User, kProgramKey, "Herb\\Color", colour.c_str());
  store.Set(StoreRoot::User, kProgramKey, "Herb\\Position", position.c_str());
  store.Set(StoreRoot::User, kProgramKey, "Herb\\EditPosition", editPosition.c_str());

  ReadPageColour("Herb", {48, 167, 60});

  PaneLayout layout;
  layout.SetButtonRow(buttonRow, data[3] * 2, 0, u);
  layout.Layout({0, 0, width, height}, u, "Herb", 0);
  const SplitPositions s = layout.Positions();
  const int tR = (buttonRow ? 4 : 2) * u;
  if (tR + u <= height - 4 * u) Check(s.y >= tR + u && s.y <= height - 4 * u && s.e >= tR + u && s.e <= height - 4 * u);
  if (2 * u <= width - 2 * u) Check(s.x >= 2 * u && s.x <= width - 2 * u);

  SplitterDrag drag;
  while (end - p >= 4) {
    const int x = Next16(p, end);
    const int y = Next16(p, end);
    if (!drag.Dragging()) {
      if (drag.Begin(layout, x, y)) {
        const Rect c = ConfinementRect(layout, drag.Mode(), x, y);
        Check(c.right > c.left && c.bottom > c.top);
      }
    } else {
      drag.Move(layout, x, y);
    }
  }
  layout.SavePositions("Herb");
  SetProgramStore(nullptr);
  return 0;
}
