// The decorative abacus of the calculator page: seven rods, each with five
// lower and two upper beads on either side of a 4-pixel beam. Clicking a
// bead moves it with the beads it touches; each rod's counts of beads at
// the beam are kept in the settings record ("Abacus"), so the beads come
// back after a re-layout and at the next start.
//
// Everything here is geometry and logic; the page paints the shapes of
// DrawAbacus with GDI and invalidates the rectangle a click reports.
#pragma once

#include "base/colour.h"
#include "base/geometry.h"

inline constexpr int kAbacusRodCount = 7;
inline constexpr int kLowerBeads = 5;  // bead 0 lowest, bead 4 highest
inline constexpr int kUpperBeads = 2;  // bead 0 nearer the beam
inline constexpr int kBeamHeight = 4;

// A rod value: lower beads at the beam (0 ... 5) in the low four bits, upper
// beads at the beam (0 ... 2) in the next four.
inline constexpr int LowerCountOf(int value) { return static_cast<int>(static_cast<unsigned>(value) & 0x0Fu); }
inline constexpr int UpperCountOf(int value) { return static_cast<int>((static_cast<unsigned>(value) >> 4) & 0x0Fu); }

class Abacus {
 public:
  // rodValues: the seven rod values the abacus reads and writes, the
  // settings record's by default.
  explicit Abacus(const Rect& pane, int* rodValues = nullptr);
  Abacus(const Abacus&) = delete;
  Abacus& operator=(const Abacus&) = delete;

  // Computes the geometry for the pane, puts every bead at rest and replays
  // the saved rod values. A count outside its range (a lower count above 5)
  // replays nothing for that deck; an upper count other than 0 and 2 shows
  // one bead at the beam.
  void Layout(const Rect& pane);

  // Moves the bead under (x, y) with the beads its move takes along and
  // writes the rod's value back. Returns 1 when a bead was hit, and then,
  // when invalidate is given, the rectangle to repaint (with erasing): the
  // rod's column from one pixel left of its beads to one right of them,
  // over the height of the deck that changed. A point on no bead does
  // nothing and returns 0.
  int Click(int x, int y, Rect* invalidate = nullptr);

  const Rect& Frame() const { return frame_; }
  const Rect& UpperDeck() const { return upper_; }
  const Rect& LowerDeck() const { return lower_; }
  int Pitch() const { return pitch_; }
  int Margin() const { return margin_; }
  int BeadHeight() const { return beadHeight_; }
  // A bead's rectangle; an empty one for a rod or bead outside the abacus.
  Rect LowerBead(int rod, int bead) const;
  Rect UpperBead(int rod, int bead) const;
  // The rod's value as the abacus last wrote or read it.
  int RodValue(int rod) const;

 private:
  void ClickLower(int rod, int bead);
  void ClickUpper(int rod, int bead);
  void StoreLowerCount(int rod);
  void StoreUpperCount(int rod);

  int* values_;
  Rect frame_;
  Rect upper_;
  Rect lower_;
  int pitch_ = 0;
  int margin_ = 0;
  int beadHeight_ = 0;
  // Only the tops are kept: every bead of a rod has the same left and
  // right, and is beadHeight_ high.
  int lowerTop_[kAbacusRodCount][kLowerBeads] = {};
  int upperTop_[kAbacusRodCount][kUpperBeads] = {};
};

// Drawing. The colours are the rods' and the beads' brushes; the outlines
// are drawn with the device context's current pen (the page selects none).
inline constexpr RgbColour kAbacusRodColour{200, 100, 0};
inline constexpr RgbColour kAbacusBeadColour{128, 64, 0};

enum class AbacusBrush { kPage, kRod, kBead };

struct AbacusPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const AbacusPoint&, const AbacusPoint&) = default;
};

// What the page paints the shapes with: a GDI device context in the
// program, a recorder in tests.
class AbacusPainter {
 public:
  virtual ~AbacusPainter() = default;
  virtual void Rectangle(AbacusBrush brush, const Rect& rect) = 0;
  virtual void Polygon(AbacusBrush brush, const AbacusPoint* points, int count) = 0;
};

// The hexagon of a bead in rectangle (l, t, r, b), with w = r - l and
// g = b - t - 1: (l + w/3, t), (l + 2w/3, t), (r, t + g/2), (l + 2w/3, t + g),
// (l + w/3, t + g), (l, t + g/2).
inline constexpr int kHexagonPoints = 6;
void BeadHexagon(const Rect& bead, AbacusPoint out[kHexagonPoints]);

// Paints, in this order: the frame, the upper deck and the lower deck with
// the page brush; each rod (left to right) as two rectangles 6 pixels wide
// centred on its beads, over the upper and then the lower deck, with the rod
// brush; every bead as a hexagon with the bead brush, rod by rod, the lower
// beads from bead 0 and then the upper beads from bead 0.
void DrawAbacus(const Abacus& abacus, AbacusPainter& painter);
