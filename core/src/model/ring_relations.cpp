#include "tarvex/model/ring_relations.hpp"

#include "tarvex/model/indexed_ring.hpp"

namespace tarvex {
bool strictlyOpposite(double d1, double d2) {
  return (d1 > SIGN_TOLERANCE && d2 < -SIGN_TOLERANCE) ||
         (d1 < -SIGN_TOLERANCE && d2 > SIGN_TOLERANCE);
}

bool passesRightOf(const Point &pt, const Point &a, const Point &b) {
  if ((a.y > pt.y) == (b.y > pt.y)) return false;
  const double xAtHeight = (b.x - a.x) * (pt.y - a.y) / (b.y - a.y) + a.x;
  return pt.x < xAtHeight;
}

bool pointInRing(const Point &pt, const Ring &ring) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    if (passesRightOf(pt, ring[i], ring[j])) inside = !inside;
  return inside;
}

bool segmentsCross(const Point &p1, const Point &p2, const Point &p3, const Point &p4) {
  return strictlyOpposite(orient(p3, p4, p1), orient(p3, p4, p2)) &&
         strictlyOpposite(orient(p1, p2, p3), orient(p1, p2, p4));
}

bool ringsCross(const Ring &a, const Ring &b) {
  return IndexedRing(b).crossedBy(a);
}

bool ringLeaves(const Ring &ring, const Ring &outline) {
  return IndexedRing(outline).leftBy(ring);
}

bool ringsOverlap(const Ring &a, const Ring &b) {
  return ringsOverlap(IndexedRing(a), IndexedRing(b));
}

} // namespace tarvex
