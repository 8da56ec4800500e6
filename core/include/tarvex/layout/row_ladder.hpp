#pragma once
// The row joints of a slope: one ladder for every column, so a joint reads as one
// straight line across the roof; a staggered material lifts every other column's.
#include "tarvex/layout/cut_length.hpp"

#include <vector>

namespace tarvex {

// Row k spans from starts[k] to ends[k]: it laps over the row above it by the overlap,
// and the last row ends at the top of the slope.
struct RowLadder {
  std::vector<double> starts;
  std::vector<double> ends;
};

struct LadderInput {
  double rowHeight = 0;
  double overlap = 0;
  double offsetV = 0; // phase of the joints from the whole-layout shift
  double top = 0;     // the top of the slope
};

// The bottom edges of every row above the first, ascending; at most MAX_SHEETS of them,
// so a ladder of more rows than that is too large to lay.
std::vector<double> ladderJoints(const CutLengths &cuts, double topCapEff,
                                 const LadderInput &input);

// The joints lifted by the stagger, as far as they stay below the top.
std::vector<double> liftedJoints(const std::vector<double> &joints, double stagger, double top);

RowLadder ladderFromJoints(const std::vector<double> &joints, double vBase, double overlap,
                           double top);

} // namespace tarvex
