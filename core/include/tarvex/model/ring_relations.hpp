#pragma once
// How points, segments and rings lie to each other.
#include "tarvex/model/interval_index.hpp"
#include "tarvex/model/point.hpp"

namespace tarvex {

// Even-odd rule without tolerance: a point on the boundary may come out either way.
bool pointInRing(const Point &pt, const Ring &ring);

// A proper crossing only: touching at an end, an end on the other segment and collinear
// overlap are not crossings.
bool segmentsCross(const Point &p1, const Point &p2, const Point &p3, const Point &p4);

// Some side of one ring (closing sides included) properly crosses some side of the other.
bool ringsCross(const Ring &a, const Ring &b);

// Some vertex of `ring` is not inside `outline`, or some side of one crosses the other.
bool ringLeaves(const Ring &ring, const Ring &outline);

// The rings cross, or a vertex of one lies inside the other: without a crossing one ring
// may still hold the other whole.
bool ringsOverlap(const Ring &a, const Ring &b);

// A ring asked many times: its sides indexed along both axes, so each question meets only
// the sides that can answer it. The answers are those of pointInRing and ringsCross.
class IndexedRing {
public:
  explicit IndexedRing(const Ring &ring);

  const Ring &ring() const { return ring_; }
  bool holds(const Point &pt) const;       // pointInRing(pt, ring)
  bool crossedBy(const Ring &other) const; // ringsCross(other, ring)
  bool leftBy(const Ring &other) const;    // ringLeaves(other, ring)

private:
  const Ring &ring_;                // must outlive the index
  std::vector<std::size_t> rising_; // the sides that are not level, by their first vertex
  IntervalIndex byY_;               // those sides along y
  IntervalIndex byX_;               // every side along x
  mutable std::vector<std::size_t> found_;
};

// ringsOverlap of two rings already indexed.
bool ringsOverlap(const IndexedRing &a, const IndexedRing &b);

} // namespace tarvex
