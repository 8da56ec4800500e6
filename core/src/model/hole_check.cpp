/*
 * Tests one opening's ring against the slope's outline and against the other openings, returning
 * the message of the first rule broken or nullopt. Neighbours are registered with keep() before
 * problem() is asked, since problem() sees only those kept so far.
 */
#include "tarvex/model/hole_check.hpp"

#include "tarvex/model/ring_boxes.hpp"

namespace tarvex {
namespace {

const char *outsideSlope = "Вырез должен целиком находиться внутри ската.";
const char *overOpening = "Вырезы не должны пересекаться друг с другом.";

// A given list replaces the slope's own holes even when it is empty. The static empty vector lets
// a reference be returned when the slope has none.
const std::vector<Hole> &openingsToTest(const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  static const std::vector<Hole> none;
  if (others) return *others;
  return skat.holes ? *skat.holes : none;
}

} // namespace

OpeningCheck::OpeningCheck(const IndexedRing &outline) : outline_(outline) {}

// Rings whose boxes do not meet can neither cross nor hold a vertex of each other.
std::optional<std::string> OpeningCheck::problem(const Ring &ring) const {
  if (outline_.leftBy(ring)) return outsideSlope;
  const Box box = ringBox(ring);
  // Indexes are built only once two boxes meet: this ring's at most once per call, a kept ring's
  // once for all later calls.
  std::optional<IndexedRing> indexed;
  for (const auto &other : kept_) {
    if (!meet(box, other.box)) continue;
    if (!indexed) indexed.emplace(ring);
    if (!other.index) other.index.emplace(*other.ring);
    if (ringsOverlap(*indexed, *other.index)) return overOpening;
  }
  return std::nullopt;
}

// Stores the ring's address, not a copy, so the ring must outlive this check.
void OpeningCheck::keep(const Ring &ring) {
  kept_.push_back({&ring, ringBox(ring), std::nullopt});
}

std::optional<std::string> validateHole(const Ring &ring, const Skat &skat,
                                        const std::optional<std::vector<Hole>> &others) {
  const IndexedRing outline(skat.points);
  OpeningCheck check(outline);
  for (const auto &hole : openingsToTest(skat, others)) check.keep(hole.points);
  return check.problem(ring);
}

} // namespace tarvex
