#pragma once
// The openings of one slope as the readers of files take them: only openings that could
// have been cut into the slope by hand, so no bill subtracts an area twice or outside it.
#include "tarvex/json.hpp"
#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/skat.hpp"

#include <vector>

namespace tarvex {

struct OpeningsRead {
  std::vector<Hole> holes; // lettered, no two sharing a letter they were handed
  int leftOut = 0;         // not simple, outside the slope or over an opening kept before
  int overLimit = 0;       // usable openings beyond the first MAX_HOLES
  int unusable = 0;        // see StoredOpenings
  int lostVertices = 0;    // openings kept without some of their stored entries
};

// The usable openings of `raw` (see normalizeHoles, each ring through `clean`), the first
// MAX_HOLES of them considered: an opening is kept only when its ring is simple and
// validateHole accepts it against the slope's outline and the openings kept before it.
OpeningsRead readOpenings(const Json &raw, const IndexedRing &outline, Ring (*clean)(const Ring &));

// Whether the readers keep a usable opening: its ring simple and accepted by `check`
// against the outline and the openings kept before it. A kept ring joins `check` and must
// outlive it.
bool keepOpening(OpeningCheck &check, const Ring &ring);

} // namespace tarvex
