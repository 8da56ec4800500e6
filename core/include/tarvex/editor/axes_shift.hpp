#pragma once
// The move of a slope onto the axes, done so that the move itself breaks nothing: the
// rounding of a shift can merge two vertices or carry one across a side, so the shifts
// are tried in turn until one gives numbers that the project reader keeps whole.
#include "tarvex/model/skat.hpp"
#include "tarvex/model/store_gate.hpp"

#include <optional>
#include <vector>

namespace tarvex {

struct MovedSlope {
  Ring points;
  std::optional<std::vector<Hole>> holes;
};

struct SettledSlope {
  MovedSlope moved;
  std::optional<StoreFault> fault; // of the moved slope; nothing when it may be stored
};

// The outline moved so that its least x and y are 0, or lie less than a unit in the last
// place of its largest coordinate above 0, every opening by the same amount. An axis whose
// least coordinate is within 1e-9 of 0 keeps its numbers. Of the shifts tried (the plain
// one, then ones that land on a grid of the coordinates' own precision, where adding is
// exact) the first whose result passes storeFault wins; when none does, the plain one with
// its fault.
SettledSlope settleOnAxes(const Ring &points, const std::optional<std::vector<Hole>> &holes);

} // namespace tarvex
