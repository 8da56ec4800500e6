#pragma once
// Which sides of a ring meet, found by sweeping a line across the plane: each side is
// compared only with the sides next to it along the line, and those within a hair of its
// ends, so the answer costs n log n however the sides lie (a fan of long sides that all
// pass near one point puts every side's box over every other's, which no index of boxes can
// sort out). Every coordinate must be a number of at most 1e100 in size, so that no
// orientation overflows.
#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <cstddef>
#include <vector>

namespace tarvex {

struct SweptSides {
  std::vector<std::size_t> meeting;  // each meets another side (see RingSides::meeting)
  std::vector<std::size_t> doubtful; // may meet another: the sweep could not tell
};

// The vertices of a ring by where they lie, looked up once for the sweeps across x and y
// alike: the sweep across y runs over the ring mirrored across its diagonal, and asks about
// its boxes mirrored back.
class RingVertices {
public:
  explicit RingVertices(const Ring &points);

  std::size_t count() const { return count_; }

  // Calls visit(vertex) for each vertex in `box` (a box of the mirrored ring when
  // `mirrored`) until a call returns true; returns whether one did.
  template <typename Visit> bool search(const Box &box, bool mirrored, Visit visit) const {
    if (!mirrored) return tree_.search(box, visit);
    return tree_.search(Box{box.minY, box.minX, box.maxY, box.maxX}, visit);
  }

private:
  std::size_t count_;
  BoxTree tree_;
};

// Of any two sides that meet, one at least is among those the sweep gives. The sides are
// those of the ring whose vertices are given, or of that ring mirrored when `mirrored`.
// With `untilMeeting` it stops once it has found sides that meet.
SweptSides sweepSides(const RingSides &sides, const RingVertices &vertices, bool mirrored,
                      bool untilMeeting);

} // namespace tarvex
