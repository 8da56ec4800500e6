#include "tarvex/model/hole_check.hpp"

#include "tarvex/model/ring_relations.hpp"

namespace tarvex {
namespace {

const std::vector<Hole> &openingsToTest(const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  static const std::vector<Hole> none;
  if (others) return *others;
  return skat.holes ? *skat.holes : none;
}

} // namespace

std::optional<std::string> validateHole(const Ring &ring, const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  if (ringLeaves(ring, skat.points)) return "Вырез должен целиком находиться внутри ската.";
  for (const auto &hole : openingsToTest(skat, others))
    if (ringsOverlap(ring, hole.points)) return "Вырезы не должны пересекаться друг с другом.";
  return std::nullopt;
}

} // namespace tarvex
