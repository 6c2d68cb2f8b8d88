// The drawing seam of the hypertext layout. Every call names its font and
// colour, so the layout keeps no device state of its own; the program draws
// through GDI (gdi_surface_win.h) and the tests through a recording surface
// (recording_surface.h) with fixed metrics.
#pragma once

#include <cstdint>

// A colour as red, green and blue in the byte order GDI uses (0x00BBGGRR).
using Colour = std::uint32_t;

constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColourRed(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int ColourGreen(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColourBlue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Font slots. A layout pass fills the first three from one description; the
// page footer uses its own slot.
enum class SurfaceFont : int { kNormal = 0, kBold = 1, kItalic = 2, kFooter = 3 };
inline constexpr int kSurfaceFontSlots = 4;

// Pitch-and-family bytes of a font description.
inline constexpr int kRomanFamily = 0x10;
inline constexpr int kSwissFamily = 0x20;

// What a font is made from; every other field of the description is zero.
struct FontRequest {
  const char* face = "";
  int height = 0;   // negative: character height in device units
  int weight = 0;   // 0 normal, 700 bold
  int italic = 0;
  int family = kRomanFamily;
};

struct SurfaceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct TextSize {
  int cx = 0;
  int cy = 0;
};

// A printer's physical page in dots; all zero on the screen.
struct PageGeometry {
  int width = 0;
  int height = 0;
  int offsetX = 0;
  int offsetY = 0;
  int resolutionX = 0;  // the printable width the device reports (HORZRES)
};

// The view's vertical scroll bar, in lines. The bar is shown disabled,
// never hidden, when the range needs no scrolling.
struct ScrollSetting {
  int min = 0;
  int max = 0;
  int page = 0;
  int pos = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // The device: a raster display is the screen, anything else a printer.
  virtual int IsRasterDisplay() = 0;
  virtual int HorizontalDpi() = 0;
  virtual int VerticalDpi() = 0;
  virtual int ScreenHeight() = 0;  // pixels, for the screen font size
  virtual PageGeometry PhysicalPage() = 0;
  virtual SurfaceRect ClientRect() = 0;  // the view's client area

  // One unit is one dot (anisotropic mapping, equal window and viewport
  // extents of width x height).
  virtual void SetDotMapping(int width, int height) = 0;
  virtual void SetWindowOrigin(int x, int y) = 0;

  // Makes the font of a slot (replacing one made before); 1 on success. A
  // slot without a font measures and draws in the device's default font.
  virtual int MakeFont(SurfaceFont slot, const FontRequest& wanted) = 0;
  // Puts the device's own font and pen back and deletes every font and pen
  // made through this surface.
  virtual void ReleaseObjects() = 0;

  virtual TextSize MeasureText(SurfaceFont font, const char* text, int length) = 0;
  // Draws length characters with the top-left of the text at (x, y); with
  // opaque set the text cell is filled with background first.
  virtual void DrawString(SurfaceFont font, int x, int y, const char* text, int length,
                          Colour colour, int opaque, Colour background) = 0;
  // A one-pixel solid line from (x0, y0) up to, not including, (x1, y1).
  virtual void DrawLine(int x0, int y0, int x1, int y1, Colour pen) = 0;

  virtual int ScrollPosition() = 0;
  virtual void SetScroll(const ScrollSetting& setting) = 0;

  // Print jobs (printers only); each returns 1 on success.
  virtual int StartJob(const char* documentName) = 0;
  virtual int StartPage() = 0;
  virtual int EndPage() = 0;
  virtual int EndJob() = 0;
};
