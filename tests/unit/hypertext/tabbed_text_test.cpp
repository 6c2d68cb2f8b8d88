// Tabbed text over the recording surface: a font 10 high draws characters
// (and blanks) 5 wide, so eight blanks are 40.
#include "hypertext/tabbed_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hypertext/recording_surface.h"

namespace {

struct Drawn {
  int x;
  std::string text;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) { return out << d.x << ":" << d.text; }

TEST(TabbedText, EachPartStartsAtTheNextStopPastTheTextSoFar) {
  const struct {
    const char* what;
    const char* text;
    std::vector<int> stops;
    std::vector<Drawn> drawn;
    int end;
  } cases[] = {
      {"no tab", "abc", {40}, {{100, "abc"}}, 15},
      {"one stop", "a\tb", {40}, {{100, "a"}, {140, "b"}}, 45},
      {"a part past its stop takes the next", "abcd\tef\tg", {10, 40}, {{100, "abcd"}, {140, "ef"}, {180, "g"}}, 85},
      {"past the last stop: eight blanks", "a\tb\tc", {20}, {{100, "a"}, {120, "b"}, {140, "c"}}, 45},
      {"no stops at all", "a\tb", {}, {{100, "a"}, {140, "b"}}, 45},
      {"empty parts draw nothing", "\t\tx", {10, 20}, {{120, "x"}}, 25},
      {"the results' stops", "Calcium\t800\tmg", {165, 205, 245}, {{100, "Calcium"}, {265, "800"}, {305, "mg"}}, 215},
  };
  for (const auto& c : cases) {
    RecordingSurface s;
    FontRequest font;
    font.height = -10;
    s.MakeFont(SurfaceFont::kNormal, font);
    const int end = DrawTabbedText(s, SurfaceFont::kNormal, 100, 7, c.text, static_cast<int>(std::strlen(c.text)),
                                   c.stops.data(), static_cast<int>(c.stops.size()), MakeColour(0, 0, 0));
    std::vector<Drawn> drawn;
    for (const RecordedCall& call : s.Calls(RecordedCall::kText)) {
      drawn.push_back({call.x, call.text});
      EXPECT_EQ(call.y, 7) << c.what;
    }
    EXPECT_EQ(drawn, c.drawn) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
}

TEST(TabbedText, NothingForAnEmptyText) {
  RecordingSurface s;
  const int stop = 10;
  EXPECT_EQ(DrawTabbedText(s, SurfaceFont::kNormal, 0, 0, "", 0, &stop, 1, 0), 0);
  EXPECT_EQ(DrawTabbedText(s, SurfaceFont::kNormal, 0, 0, nullptr, 3, &stop, 1, 0), 0);
  EXPECT_TRUE(s.Calls(RecordedCall::kText).empty());
}

}  // namespace
