#pragma once
// What a reader of files must never let through: an opening outside its slope or over an
// opening kept before it (a bill would subtract it outside the slope or twice), or more
// openings on a slope than its letters. A breach stops the fuzzer as a crash.
#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/skat.hpp"

#include <vector>

namespace fuzz {

inline void checkOpenings(const tarvex::Skat &slope) {
  if (!slope.holes) return;
  const auto &holes = *slope.holes;
  if (holes.size() > tarvex::MAX_HOLES) __builtin_trap();
  std::vector<tarvex::Hole> before;
  for (const auto &hole : holes) {
    if (tarvex::validateHole(hole.points, slope, before)) __builtin_trap();
    before.push_back(hole);
  }
}

} // namespace fuzz
