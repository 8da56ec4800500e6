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

const Point &after(const Ring &ring, std::size_t i) {
  return ring[(i + 1) % ring.size()];
}

Span spanOf(double a, double b) {
  return {std::min(a, b), std::max(a, b)};
}

// One step of the even-odd walk: the side from a to b toggles when it passes pt's height
// on pt's right.
bool toggles(const Point &pt, const Point &a, const Point &b) {
  if ((a.y > pt.y) == (b.y > pt.y)) return false;
  const double xAtHeight = (b.x - a.x) * (pt.y - a.y) / (b.y - a.y) + a.x;
  return pt.x < xAtHeight;
}

std::vector<std::size_t> notLevel(const Ring &ring) {
  std::vector<std::size_t> sides;
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (ring[i].y != after(ring, i).y) sides.push_back(i);
  return sides;
}

std::vector<Span> ySpans(const Ring &ring, const std::vector<std::size_t> &sides) {
  std::vector<Span> spans;
  spans.reserve(sides.size());
  for (const std::size_t i : sides) spans.push_back(spanOf(ring[i].y, after(ring, i).y));
  return spans;
}

std::vector<Span> xSpans(const Ring &ring) {
  std::vector<Span> spans;
  spans.reserve(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    spans.push_back(spanOf(ring[i].x, after(ring, i).x));
  return spans;
}

} // namespace

bool pointInRing(const Point &pt, const Ring &ring) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    if (toggles(pt, ring[i], ring[j])) inside = !inside;
  return inside;
}

bool segmentsCross(const Point &p1, const Point &p2, const Point &p3, const Point &p4) {
  return strictlyOpposite(orient(p3, p4, p1), orient(p3, p4, p2)) &&
         strictlyOpposite(orient(p1, p2, p3), orient(p1, p2, p4));
}

bool ringsCross(const Ring &a, const Ring &b) {
  return IndexedRing(b).crossedBy(a);
}

IndexedRing::IndexedRing(const Ring &ring)
    : ring_(ring), rising_(notLevel(ring)), byY_(ySpans(ring, rising_)), byX_(xSpans(ring)) {}

// The walk visits each side from its second vertex to its first.
bool IndexedRing::holds(const Point &pt) const {
  byY_.holding(pt.y, found_);
  bool inside = false;
  for (const std::size_t k : found_) {
    const std::size_t i = rising_[k];
    if (toggles(pt, after(ring_, i), ring_[i])) inside = !inside;
  }
  return inside;
}

// Two sides that properly cross share some x, so only those meeting a side's x range
// are tried.
bool IndexedRing::crossedBy(const Ring &other) const {
  for (std::size_t i = 0; i < other.size(); ++i) {
    const Point &a1 = other[i];
    const Point &a2 = after(other, i);
    const Span range = spanOf(a1.x, a2.x);
    byX_.meeting(range.lo, range.hi, found_);
    for (const std::size_t j : found_)
      if (segmentsCross(a1, a2, ring_[j], after(ring_, j))) return true;
  }
  return false;
}

bool IndexedRing::leftBy(const Ring &other) const {
  return !std::all_of(other.begin(), other.end(), [&](const Point &p) { return holds(p); }) ||
         crossedBy(other);
}

bool ringLeaves(const Ring &ring, const Ring &outline) {
  return IndexedRing(outline).leftBy(ring);
}

bool ringsOverlap(const IndexedRing &a, const IndexedRing &b) {
  const auto anyInside = [](const Ring &points, const IndexedRing &ring) {
    return std::any_of(points.begin(), points.end(), [&](const Point &p) { return ring.holds(p); });
  };
  return b.crossedBy(a.ring()) || anyInside(a.ring(), b) || anyInside(b.ring(), a);
}

bool ringsOverlap(const Ring &a, const Ring &b) {
  return ringsOverlap(IndexedRing(a), IndexedRing(b));
}

} // namespace tarvex
