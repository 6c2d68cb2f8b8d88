// The picture buttons of the button bar and of the pages' button rows, kept
// apart from their windows so that they can be checked natively: one record
// per button in a fixed table, the hover prompts counted in timer ticks, and
// the geometry of the bar, the rows and their glyphs. The windows are
// button_bar_win.cpp.
#pragma once

#include <cstdint>

#include "base/geometry.h"

// One record per button, in the fixed table of 20 that bars and rows keep
// them in.

inline constexpr int kMaxPictureButtons = 20;
inline constexpr int kPromptTextLength = 31;  // characters shown in a button's prompt

struct PictureButton {
  // Device bitmaps (HBITMAP in the program), borrowed from the bar or row
  // that owns them; opaque here so that the record stays portable. The
  // selected one shows while a row's button is down; bars have none.
  void* selectedBitmap = nullptr;
  void* normalBitmap = nullptr;
  // The button's rectangle in its bar or row; right and bottom lie just
  // outside it.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::uint16_t commandId = 0;
  // The normal bitmap's size (rows only).
  int glyphWidth = 0;
  int glyphHeight = 0;
  char promptText[kPromptTextLength + 1] = {};
};

// Copies text into the button's prompt text, cut after 31 characters.
void SetPromptText(PictureButton* button, const char* text);

// 1 when (x, y) lies in the button: left and top inside, right and bottom
// outside.
int ButtonHolds(const PictureButton& button, int x, int y);

class PictureButtonTable {
 public:
  // Appends a copy of the button; returns its index, or -1 when the table
  // is full (the caller keeps ownership of its bitmaps then).
  int Add(const PictureButton& button);
  int Count() const { return count_; }
  // Index 0 ... Count() - 1.
  PictureButton& At(int index) { return buttons_[index]; }
  const PictureButton& At(int index) const { return buttons_[index]; }
  int Valid(int index) const { return index >= 0 && index < count_; }
  // The last button that holds the point, -1 when none does.
  int LastAt(int x, int y) const;
  // Forgets every button (their bitmaps are the owner's to delete first).
  void Clear() { count_ = 0; }

 private:
  PictureButton buttons_[kMaxPictureButtons];
  int count_ = 0;
};

// The hover prompts, counted in the ticks of the bar's and the rows'
// 100-millisecond timers: a prompt opens once the mouse has
// rested on one button for ButtonDelay ticks after the tick that found it
// there, and closes when the mouse moves to another button or leaves.

struct PictureButtonHover {
  int hovered = -1;  // the button the mouse rests on, -1 for none
  int ticks = 0;     // ticks counted on it since the one that found it
  int shown = 0;     // its prompt has been opened during this rest
};

// What one tick found.
struct ButtonHoverSample {
  int inside = 0;      // the mouse is in the bar's or row's client area
  int button = -1;     // the last button holding the mouse, -1 for none
  int promptOpen = 0;  // this bar's or row's prompt still exists
  int delay = 0;       // ButtonDelay
  int closeOffButton = 0;  // the bar closes its prompt between buttons
};

enum class ButtonHoverAction {
  kNone,
  kOpen,   // open a prompt with the hovered button's text
  kClose,  // close the open prompt
};

// One tick. The caller skips ticks without an open prompt while prompts
// are not allowed (the flag, ButtonPrompt, the frame not active). A rest
// shows its prompt once: a prompt that timed out or was closed by a click
// comes back only after the mouse has left the button.
ButtonHoverAction ButtonHoverTick(PictureButtonHover* hover, const ButtonHoverSample& sample);

// The button bar's geometry: its place along one edge of the main window,
// its square buttons, where a glyph sits on a button, and where the help
// hint is written.

inline constexpr int kButtonBarThickness = 37;
inline constexpr int kBarGlyphSize = 17;

// The edge the bar runs along; the program uses the bottom.
enum class BarSide { kLeft = 1, kRight = 2, kTop = 3, kBottom = 4 };

// The bar's rectangle in the parent's client area of the given size. A
// side out of range is taken as the bottom.
Rect ButtonBarRect(int side, int clientWidth, int clientHeight);

// Squares 4 pixels in from the bar's top and bottom, 4 pixels apart from
// x = 4 on, in the table's order.
void LayOutBarButtons(PictureButtonTable* table, int barHeight);

// Where the 17 x 17 glyph goes on a bar button: centred, one pixel right
// and down while pressed.
Point BarGlyphOrigin(const PictureButton& button, int pressed);

// The start of the bar's help hint, right-aligned 10 pixels in from the
// client area's right edge and centred vertically.
Point BarHintOrigin(int clientWidth, int clientHeight, int textWidth, int textHeight);

// Geometry of a page's button row: its size from the system caption height
// and its button count, its place centred on a point, its buttons side by
// side without gaps, and where a glyph sits on a button.

// h = u x 5 / 2 for the caption height u.
int ButtonRowHeight(int captionHeight);
// trunc(h x 1.2 x count).
int ButtonRowWidth(int height, int count);
// One button's width in a row of the given client height: trunc(h x 1.2).
int RowButtonWidth(int clientHeight);

// The row window's rectangle, centred on (centreX, centreY), for count
// buttons and the caption height.
Rect ButtonRowRect(int centreX, int centreY, int count, int captionHeight);

// Button i spans x from i x w to (i + 1) x w and the full height.
void LayOutRowButtons(PictureButtonTable* table, int clientHeight);

// Where a row button's glyph goes: the glyph (its own size) centred, one
// pixel right and down while pressed.
Point RowGlyphOrigin(const PictureButton& button, int pressed);
