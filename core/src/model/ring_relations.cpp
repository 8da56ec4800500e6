#include "tarvex/model/ring_relations.hpp"

#include <algorithm>

namespace tarvex {
namespace {

constexpr double signTolerance = 1e-12;

double orient(const Point &a, const Point &b, const Point &c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool strictlyOpposite(double d1, double d2) {
  return (d1 > signTolerance && d2 < -signTolerance) || (d1 < -signTolerance && d2 > signTolerance);
}

bool anyVertexInside(const Ring &points, const Ring &ring) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point &p) { return pointInRing(p, ring); });
}

bool anyVertexOutside(const Ring &points, const Ring &ring) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point &p) { return !pointInRing(p, ring); });
}

} // namespace

bool pointInRing(const Point &pt, const Ring &ring) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point &a = ring[i];
    const Point &b = ring[j];
    if ((a.y > pt.y) == (b.y > pt.y)) continue;
    const double xAtHeight = (b.x - a.x) * (pt.y - a.y) / (b.y - a.y) + a.x;
    if (pt.x < xAtHeight) inside = !inside;
  }
  return inside;
}

bool segmentsCross(const Point &p1, const Point &p2, const Point &p3, const Point &p4) {
  return strictlyOpposite(orient(p3, p4, p1), orient(p3, p4, p2)) &&
         strictlyOpposite(orient(p1, p2, p3), orient(p1, p2, p4));
}

bool ringsCross(const Ring &a, const Ring &b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Point &a1 = a[i];
    const Point &a2 = a[(i + 1) % a.size()];
    for (std::size_t j = 0; j < b.size(); ++j)
      if (segmentsCross(a1, a2, b[j], b[(j + 1) % b.size()])) return true;
  }
  return false;
}

bool ringLeaves(const Ring &ring, const Ring &outline) {
  return anyVertexOutside(ring, outline) || ringsCross(ring, outline);
}

bool ringsOverlap(const Ring &a, const Ring &b) {
  return ringsCross(a, b) || anyVertexInside(a, b) || anyVertexInside(b, a);
}

} // namespace tarvex
