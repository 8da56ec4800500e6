#include "tarvex/model/hole_check.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <algorithm>

namespace tarvex {
namespace {

bool allInside(const Ring &points, const IndexedRing &ring) {
  return std::all_of(points.begin(), points.end(), [&](const Point &p) { return ring.holds(p); });
}

bool anyInside(const Ring &points, const IndexedRing &ring) {
  return std::any_of(points.begin(), points.end(), [&](const Point &p) { return ring.holds(p); });
}

// Without any crossing, one opening may still hold the other whole.
bool overlaps(const Ring &a, const IndexedRing &indexedA, const Ring &b) {
  const IndexedRing indexedB(b);
  return indexedB.crossedBy(a) || anyInside(a, indexedB) || anyInside(b, indexedA);
}

const std::vector<Hole> &openingsToTest(const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  static const std::vector<Hole> none;
  if (others) return *others;
  return skat.holes ? *skat.holes : none;
}

} // namespace

std::optional<std::string> validateHole(const Ring &ring, const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  const IndexedRing outline(skat.points);
  if (!allInside(ring, outline) || outline.crossedBy(ring))
    return "Вырез должен целиком находиться внутри ската.";
  const IndexedRing opening(ring);
  for (const auto &hole : openingsToTest(skat, others))
    if (overlaps(ring, opening, hole.points)) return "Вырезы не должны пересекаться друг с другом.";
  return std::nullopt;
}

} // namespace tarvex
