#pragma once
// Which sides of a ring meet, found by sweeping a line across the plane: each side is
// compared only with the sides next to it along the line, and those within a hair of its
// ends, so the answer costs n log n however the sides lie (a fan of long sides that all
// pass near one point puts every side's box over every other's, which no index of boxes can
// sort out). Every coordinate must be a number of at most 1e100 in size, so that no
// orientation overflows.
#include "tarvex/model/ring_simplicity.hpp"

#include <cstddef>
#include <vector>

namespace tarvex {

struct SweptSides {
  std::vector<std::size_t> meeting;  // each meets another side (see RingSides::meeting)
  std::vector<std::size_t> doubtful; // may meet another: the sweep could not tell
};

// Of any two sides that meet, one at least is among those the sweep gives. With
// `untilMeeting` it stops once it has found sides that meet.
SweptSides sweepSides(const RingSides &sides, bool untilMeeting);

} // namespace tarvex
