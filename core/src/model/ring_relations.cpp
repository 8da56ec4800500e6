#include "tarvex/model/ring_relations.hpp"

#include "tarvex/model/indexed_ring.hpp"

#include <algorithm>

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

// A side toggles a point only when exactly one of its ends lies above the point's height,
// that is when the height lies in [lower end, upper end): sides and points with a height
// that is not a number never toggle, so they are left out of the walk.
std::vector<bool> pointsInRing(const std::vector<Point> &pts, const Ring &ring) {
  std::vector<bool> inside(pts.size(), false);
  std::vector<std::size_t> byHeight;
  for (std::size_t k = 0; k < pts.size(); ++k)
    if (!std::isnan(pts[k].y)) byHeight.push_back(k);
  std::sort(byHeight.begin(), byHeight.end(),
            [&](std::size_t a, std::size_t b) { return pts[a].y < pts[b].y; });
  const auto height = [&](std::size_t k, double y) { return pts[k].y < y; };
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point &a = ring[i];
    const Point &b = ring[j];
    if (std::isnan(a.y) || std::isnan(b.y)) continue;
    const auto from =
        std::lower_bound(byHeight.begin(), byHeight.end(), std::min(a.y, b.y), height);
    const auto to = std::lower_bound(from, byHeight.end(), std::max(a.y, b.y), height);
    for (auto k = from; k != to; ++k)
      if (passesRightOf(pts[*k], a, b)) inside[*k] = !inside[*k];
  }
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
