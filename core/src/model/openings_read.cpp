/*
 * Turns stored openings into the lettered holes of one outline and counts what it leaves out. Each
 * accepted ring is handed to the check before the next one is judged, so stored order matters.
 */
#include "tarvex/model/openings_read.hpp"

#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/ring_simplicity.hpp"

namespace tarvex {

OpeningsRead readOpenings(const Json &raw, const IndexedRing &outline,
                          Ring (*clean)(const Ring &)) {
  OpeningsRead read;
  auto [stored, unusable] = storedOpenings(raw, clean);
  read.unusable = unusable;
  // The cut comes before the checks, so a ring past the limit never takes the place of one refused
  // below.
  if (stored.size() > MAX_HOLES) {
    read.overLimit = static_cast<int>(stored.size() - MAX_HOLES);
    stored.resize(MAX_HOLES);
  }
  OpeningCheck check(outline);
  std::vector<bool> keep(stored.size(), false);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const Ring &ring = stored[i].points;
    keep[i] = keepOpening(check, ring);
    if (!keep[i]) ++read.leftOut;
  }
  std::vector<StoredOpening> kept;
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (keep[i]) {
      read.lostVertices += stored[i].lostVertices ? 1 : 0;
      kept.push_back(std::move(stored[i]));
    }
  read.holes = lettered(kept);
  return read;
}

bool keepOpening(OpeningCheck &check, const Ring &ring) {
  // Simplicity is tested first, so the check is only asked about rings that do not meet
  // themselves.
  if (!isSimpleRing(ring) || check.problem(ring)) return false;
  check.keep(ring);
  return true;
}

} // namespace tarvex
