// A surface for tests and tools that draws nothing and keeps every call.
//
// Metrics are fixed so that tests can work positions out by hand. For a font
// made with height h (0 counts as 12, the sign is ignored):
//   - every text is h high (the cell height, also of a blank);
//   - every character advances h / 2 in the normal and italic fonts and
//     h / 2 + 1 in a font of weight 600 or more (at least 1);
//   - a slot without a font measures as a normal font of height 12.
// So with the screen font at 12 points on a 648-pixel screen (height -12),
// normal and italic characters are 6 wide, bold ones 7, and a line is 12 high.
#pragma once

#include <string>
#include <vector>

#include "hypertext/surface.h"

struct RecordingConfig {
  int raster = 1;          // 1: a screen window, 0: a printer
  int dpiX = 96;
  int dpiY = 96;
  int screenHeight = 648;  // makes the screen font height equal the point size
  SurfaceRect client{0, 0, 600, 300};
  PageGeometry page{};     // printer only
  int scrollPos = 0;
  int jobResult = 1;       // what StartJob answers
};

struct RecordedCall {
  enum Kind {
    kText,
    kLine,
    kOrigin,
    kMapping,
    kScroll,
    kMakeFont,
    kRelease,
    kStartJob,
    kStartPage,
    kEndPage,
    kEndJob
  };
  Kind kind = kText;
  int x = 0;   // text: top-left; line: start; origin: origin; mapping: extents
  int y = 0;
  int x2 = 0;  // line: end
  int y2 = 0;
  std::string text;  // text drawn, font face, or document name
  SurfaceFont font = SurfaceFont::kNormal;
  int fontHeight = 0;  // of the font the text was drawn in (or made)
  int fontWeight = 0;
  int fontItalic = 0;
  int fontFamily = 0;
  Colour colour = 0;   // text colour or pen colour
  int opaque = 0;
  Colour background = 0;
  ScrollSetting scroll{};
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(const RecordingConfig& config = RecordingConfig{});
  RecordingSurface(const RecordingSurface&) = delete;
  RecordingSurface& operator=(const RecordingSurface&) = delete;

  int IsRasterDisplay() override;
  int HorizontalDpi() override;
  int VerticalDpi() override;
  int ScreenHeight() override;
  PageGeometry PhysicalPage() override;
  SurfaceRect ClientRect() override;
  void SetDotMapping(int width, int height) override;
  void SetWindowOrigin(int x, int y) override;
  int MakeFont(SurfaceFont slot, const FontRequest& wanted) override;
  void ReleaseObjects() override;
  TextSize MeasureText(SurfaceFont font, const char* text, int length) override;
  void DrawString(SurfaceFont font, int x, int y, const char* text, int length, Colour colour,
                  int opaque, Colour background) override;
  void DrawLine(int x0, int y0, int x1, int y1, Colour pen) override;
  int ScrollPosition() override;
  void SetScroll(const ScrollSetting& setting) override;
  int StartJob(const char* documentName) override;
  int StartPage() override;
  int EndPage() override;
  int EndJob() override;

  // The advance of one character and the cell height in a slot's font.
  int CharWidth(SurfaceFont font) const;
  int CellHeight(SurfaceFont font) const;

  // Calls of one kind, in order.
  std::vector<RecordedCall> Calls(RecordedCall::Kind kind) const;
  // Every text drawn, concatenated in drawing order.
  std::string AllText() const;
  // The texts drawn with their top at y, concatenated.
  std::string TextAt(int y) const;
  void Clear() { calls.clear(); }

  std::vector<RecordedCall> calls;
  RecordingConfig config;

 private:
  // Appends a call of kind for the caller to fill in.
  RecordedCall& Record(RecordedCall::Kind kind);
  struct Slot {
    int made = 0;
    FontRequest wanted;
    std::string face;
  };
  const Slot& SlotOf(SurfaceFont font) const;
  Slot slots_[kSurfaceFontSlots];
  Slot default_;
};
