// The pane layout of a list page: split positions with their defaults,
// range rules and saved values ("%s\Position" holds X and Y,
// "%s\EditPosition" holds E twice), and the rectangles that follow from
// them.
#pragma once

#include "pages/pane_geometry.h"

class PaneLayout {
 public:
  // The page's own button-row size. Present or not decides where the
  // right-hand panes start; the area is re-centred on every layout.
  void SetButtonRow(int present, int width, int top, int bottom);

  // Lays the panes out for a client rectangle and caption height u. The
  // defaults follow from the client alone: Y half its bottom, X four tenths
  // of its right, E 7u above its bottom. Without reset the saved positions
  // of pageName are read (while the SavePosition option is on) and brought
  // into range. With reset the defaults are used as they are and written as
  // the page's saved positions. A client without width or height (a
  // minimised window) changes nothing and writes nothing.
  void Layout(const Rect& client, int u, const char* pageName, int reset);

  // Moves the splits (a splitter drag) and recomputes every rectangle; the
  // client, u and button row stay as the last layout left them.
  void SetPositions(const SplitPositions& positions);

  // Writes the saved positions of pageName (while SavePosition is on).
  void SavePositions(const char* pageName) const;

  const PaneBasis& Basis() const { return basis_; }
  const SplitPositions& Positions() const { return positions_; }
  const PaneSet& Panes() const { return panes_; }
  int LaidOut() const { return laidOut_; }

 private:
  void Clamp();

  PaneBasis basis_;
  SplitPositions positions_;
  PaneSet panes_;
  int laidOut_ = 0;
};
