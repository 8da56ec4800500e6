#pragma once
// The lengths a sheet may be cut to: whole rounding steps, never below the shortest
// sheet, and for metal tile never on the crest band just above a wave gridline.
#include "tarvex/layout/engine.hpp"

namespace tarvex {

struct CutLengths {
  double rounding = 0;  // step of sheet lengths; 0 means none
  double lmin = 0;      // shortest sheet
  double wave = 0;      // wave length of the grid; 0 means no grid
  double vBase = 0;     // the eave line, origin of the wave grid
  double rowHeight = 0; // the row height in force
  double topCap = 0;    // cap of a top piece; 0 means the row height

  // A length measured up from a gridline may end there.
  bool crestClear(double length) const;
  // The shortest cuttable length not below x.
  double cutLen(double x) const;
  // The longest cuttable length of a top piece.
  double topCapEff() const;
  // v moved down onto the wave grid counted from the eave line.
  double snapDown(double v) const;
};

CutLengths makeCutLengths(const LayoutParams &params, double vBase);

} // namespace tarvex
