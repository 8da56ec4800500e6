#include "tarvex/model/indexed_ring.hpp"

#include "tarvex/model/ring_boxes.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// Below this many points asked, walking every side costs less than building the count.
constexpr int plainPointsAsked = 32;

const Point &after(const Ring &ring, std::size_t i) {
  return ring[(i + 1) % ring.size()];
}

bool allFinite(const Ring &ring) {
  return std::all_of(ring.begin(), ring.end(),
                     [](const Point &p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

std::vector<Box> sideBoxes(const Ring &ring) {
  std::vector<Box> boxes;
  boxes.reserve(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i) boxes.push_back(sideBox(ring[i], after(ring, i)));
  return boxes;
}

// The sides that pass some height, each with the left edge of its box: no rounding of the
// walk's arithmetic reaches past the box, so a side whose box starts right of a point at
// its height passes the point on its right for sure.
std::vector<RisingSide> risingSides(const Ring &ring) {
  std::vector<RisingSide> sides;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point &a = ring[i];
    const Point &b = after(ring, i);
    if (a.y != b.y) sides.push_back({std::min(a.y, b.y), std::max(a.y, b.y), sideBox(a, b).minX});
  }
  return sides;
}

// Whether the side from a to b, whose box is `own`, may pass through `box`: the corners of
// the part of the box within `own` are not all on one side of its line. Both boxes are
// wider than their points, so rounding here cannot leave out a side that comes near.
bool mayPassThrough(const Point &a, const Point &b, const Box &own, const Box &box) {
  const Box part{std::max(own.minX, box.minX), std::max(own.minY, box.minY),
                 std::min(own.maxX, box.maxX), std::min(own.maxY, box.maxY)};
  bool above = false;
  bool below = false;
  for (const Point &corner : {Point{part.minX, part.minY}, Point{part.maxX, part.minY},
                              Point{part.minX, part.maxY}, Point{part.maxX, part.maxY}}) {
    const double side = orient(a, b, corner);
    above = above || side >= 0;
    below = below || side <= 0;
  }
  return above && below;
}

bool plainCrossing(const Ring &other, const Ring &ring) {
  for (std::size_t i = 0; i < other.size(); ++i)
    for (std::size_t j = 0; j < ring.size(); ++j)
      if (segmentsCross(other[i], after(other, i), ring[j], after(ring, j))) return true;
  return false;
}

} // namespace

IndexedRing::IndexedRing(const Ring &ring)
    : ring_(ring), plain_(!allFinite(ring)), box_(ringBox(ring)),
      sides_(plain_ ? std::vector<Box>{} : sideBoxes(ring)) {}

bool IndexedRing::holds(const Point &pt) const {
  if (plain_ || ++pointsAsked_ <= plainPointsAsked) return pointInRing(pt, ring_);
  return holdsIndexed(pt);
}

// The sides wholly right of the point at its height are counted; those whose box holds
// the point are walked as pointInRing walks them; the rest cannot pass it on its right.
bool IndexedRing::holdsIndexed(const Point &pt) const {
  if (!rightward_) rightward_.emplace(risingSides(ring_));
  bool inside = rightward_->oddRightOf(pt.x, pt.y);
  sides_.search(Box{pt.x, pt.y, pt.x, pt.y}, [&](std::size_t k) {
    if (passesRightOf(pt, after(ring_, k), ring_[k])) inside = !inside;
    return false;
  });
  return inside;
}

// Sides whose boxes lie over `other`'s box may still pass far from it (long sides that
// fan out from near one point lie over one another's boxes by the thousand): only those
// that may pass through it are indexed for the walk along `other`.
IndexedRing::Near IndexedRing::sidesNear(const Ring &other) const {
  const Box reach = ringBox(other);
  Near near;
  std::vector<Box> boxes;
  sides_.search(reach, [&](std::size_t k) {
    const Box own = sideBox(ring_[k], after(ring_, k));
    if (!mayPassThrough(ring_[k], after(ring_, k), own, reach)) return false;
    near.sides.push_back(k);
    boxes.push_back(own);
    return false;
  });
  near.tree = BoxTree(boxes);
  return near;
}

bool IndexedRing::crossedBy(const Ring &other) const {
  if (plain_) return plainCrossing(other, ring_);
  const Near near = sidesNear(other);
  for (std::size_t i = 0; i < other.size(); ++i) {
    const Point &a = other[i];
    const Point &b = after(other, i);
    if (near.tree.search(sideBox(a, b), [&](std::size_t n) {
          const std::size_t k = near.sides[n];
          return segmentsCross(a, b, ring_[k], after(ring_, k));
        }))
      return true;
  }
  return false;
}

// Walking `other`, a side whose box meets no side of the ring can neither cross it nor
// change which sides pass its ends on their right an odd number of times: its far end lies
// as its near end does, and only the ends of sides that come near the ring are tested.
bool IndexedRing::crossedOrVertex(const Ring &other, bool inside) const {
  if (plain_) {
    return plainCrossing(other, ring_) ||
           std::any_of(other.begin(), other.end(),
                       [&](const Point &p) { return pointInRing(p, ring_) == inside; });
  }
  const Near near = sidesNear(other);
  bool known = false; // this vertex lies as the one before it, which was not `inside`
  for (std::size_t i = 0; i < other.size(); ++i) {
    const Point &a = other[i];
    const Point &b = after(other, i);
    if (!known && holds(a) == inside) return true;
    const Box box = sideBox(a, b);
    bool close = false;
    if (near.tree.search(box, [&](std::size_t n) {
          close = true;
          const std::size_t k = near.sides[n];
          return segmentsCross(a, b, ring_[k], after(ring_, k));
        }))
      return true;
    known = !close && isFinite(box);
  }
  return false;
}

bool IndexedRing::leftBy(const Ring &other) const {
  return crossedOrVertex(other, false);
}

bool IndexedRing::enteredBy(const Ring &other) const {
  return crossedOrVertex(other, true);
}

bool ringsOverlap(const IndexedRing &a, const IndexedRing &b) {
  if (!meet(a.box(), b.box())) return false;
  return b.enteredBy(a.ring()) || a.enteredBy(b.ring());
}

} // namespace tarvex
