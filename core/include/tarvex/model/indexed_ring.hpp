#pragma once
// A ring asked many questions: its sides in a box tree, so each question meets only the
// sides near it, and (once it has been asked about many points) a count of the sides
// wholly to the right of a point, so the even-odd walk visits only the sides close to the
// point. The answers are those of pointInRing, ringsCross and ringLeaves, to the bit.
#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/point.hpp"
#include "tarvex/model/rightward_sides.hpp"

#include <optional>

namespace tarvex {

class IndexedRing {
public:
  explicit IndexedRing(const Ring &ring);

  const Ring &ring() const { return ring_; }
  // The ring's box (see ringBox).
  const Box &box() const { return box_; }

  bool holds(const Point &pt) const;       // pointInRing(pt, ring)
  bool crossedBy(const Ring &other) const; // ringsCross(other, ring)
  bool leftBy(const Ring &other) const;    // ringLeaves(other, ring)
  // Some side of `other` crosses the ring, or some vertex of `other` lies inside it.
  bool enteredBy(const Ring &other) const;

private:
  const Ring &ring_; // must outlive the index
  bool plain_;       // a coordinate is not finite: every question is a plain scan
  Box box_;
  BoxTree sides_;
  mutable int pointsAsked_ = 0;
  mutable std::optional<RightwardSides> rightward_;

  struct Near {
    std::vector<std::size_t> sides; // of the ring, by their place in `tree`
    BoxTree tree{{}};
  };
  Near sidesNear(const Ring &other) const;
  bool crossedOrVertex(const Ring &other, bool inside) const;
  bool holdsIndexed(const Point &pt) const;
};

// ringsOverlap of two rings already indexed.
bool ringsOverlap(const IndexedRing &a, const IndexedRing &b);

} // namespace tarvex
