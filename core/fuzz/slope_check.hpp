#pragma once
// What a reader of files must never let through: a ring that is not simple (a bill would
// count its area twice over), an opening outside its slope or over an opening kept before
// it (subtracted outside the slope or twice), or more openings on a slope than its letters.
// A slope of few vertices is held to the plain scans of every side and vertex, so that a
// fault of the indexed checks shows; a larger one to the indexed checks. A breach stops
// the fuzzer as a crash. What a reader keeps, the gate that every writer passes must let
// through as well, or a slope read and stored again would be refused.
#include "../tests/ring_scans.hpp"

#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/model/skat.hpp"
#include "tarvex/model/store_gate.hpp"

#include <cstddef>
#include <vector>

namespace fuzz {

// Past this many vertices on a slope the plain scans, square in the count, would slow the
// fuzzing down more than they add.
constexpr std::size_t plainScanVertices = 400;

inline std::size_t vertexCount(const tarvex::Skat &slope) {
  std::size_t count = slope.points.size();
  if (slope.holes)
    for (const auto &hole : *slope.holes) count += hole.points.size();
  return count;
}

inline void checkSlope(const tarvex::Skat &slope) {
  if (tarvex::storeFault(slope.points, slope.holes)) __builtin_trap();
  const bool plain = vertexCount(slope) <= plainScanVertices;
  const auto simple = [plain](const tarvex::Ring &ring) {
    return plain ? scans::isSimple(ring) : tarvex::isSimpleRing(ring);
  };
  if (!simple(slope.points)) __builtin_trap();
  if (!slope.holes) return;
  const auto &holes = *slope.holes;
  if (holes.size() > tarvex::MAX_HOLES) __builtin_trap();
  std::vector<tarvex::Hole> before;
  std::vector<tarvex::Ring> beforeRings;
  for (const auto &hole : holes) {
    if (!simple(hole.points)) __builtin_trap();
    const bool fits = plain ? !scans::holeProblem(hole.points, slope.points, beforeRings)
                            : !tarvex::validateHole(hole.points, slope, before);
    if (!fits) __builtin_trap();
    before.push_back(hole);
    beforeRings.push_back(hole.points);
  }
}

} // namespace fuzz
