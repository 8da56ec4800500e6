#include "tarvex/model/hole_check.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <algorithm>

namespace tarvex {
namespace {

bool allInside(const Ring &points, const Ring &ring) {
  return std::all_of(points.begin(), points.end(),
                     [&](const Point &p) { return pointInRing(p, ring); });
}

bool anyInside(const Ring &points, const Ring &ring) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point &p) { return pointInRing(p, ring); });
}

// Without any crossing, one opening may still hold the other whole.
bool overlaps(const Ring &a, const Ring &b) {
  return ringsCross(a, b) || anyInside(a, b) || anyInside(b, a);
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
  if (!allInside(ring, skat.points) || ringsCross(ring, skat.points))
    return "Вырез должен целиком находиться внутри ската.";
  for (const auto &hole : openingsToTest(skat, others))
    if (overlaps(ring, hole.points)) return "Вырезы не должны пересекаться друг с другом.";
  return std::nullopt;
}

} // namespace tarvex
