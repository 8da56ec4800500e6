#pragma once
// Laying the stretches of one column on its ladder: one stretch per stretch of slope
// the column must cover, merged wherever their sheets would touch.
#include "tarvex/layout/column_spans.hpp"
#include "tarvex/layout/row_ladder.hpp"

#include <vector>

namespace tarvex {

// One sheet of a stretch, in v.
struct Piece {
  int course = 0;
  double y0 = 0;
  double y1 = 0;
  bool atTop = false;
};

struct Stretch {
  double lo = 0;
  double hi = 0;
  std::vector<Piece> pieces;
};

// What a column lays its stretches with.
struct StretchRules {
  const RowLadder *ladder = nullptr;
  CutLengths cuts;
  double topCapEff = 0;   // cap of a top piece
  double firstRowCap = 0; // cap of a top piece in the ladder's first row
  double slopeFloor = 0;  // a stretch that starts here reaches the eave
};

Stretch buildStretch(const StretchRules &rules, double lo, double hi);

// The stretches of one column from its spans (ascending), lowest first.
std::vector<Stretch> layStretches(const StretchRules &rules, const std::vector<Interval> &spans);

} // namespace tarvex
