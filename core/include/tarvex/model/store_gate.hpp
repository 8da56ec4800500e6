#pragma once
// The one gate for every outline the program stores: a slope passes only when the project
// reader, given exactly these numbers, keeps it whole, outline and every opening. The gate
// asks the reader's own checks, so the two cannot drift apart.
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Why the reader would leave a slope, or one of its openings, out.
enum class StoreFault {
  outlineNoArea,     // fewer than 3 points or no area (see isDegenerateRing)
  outlineUnusable,   // a coordinate that is no usable number (see isUsableCoordinate)
  outlineSidesMeet,  // not simple (see isSimpleRing)
  openingUnusable,   // an opening of fewer than 3 points, an unusable coordinate or no area
  openingLeftOut,    // an opening not simple, outside the slope or over an opening before it
  openingsOverLimit, // more than MAX_HOLES openings
};

// The fault of an opening's ring on its own, before where it lies is checked (validateHole
// is the rest of the reader's check).
std::optional<StoreFault> openingStoreFault(const Ring &ring);

// The first fault of the slope, outline first, then its openings in order; nothing when
// the reader keeps it whole.
std::optional<StoreFault> storeFault(const Ring &points,
                                     const std::optional<std::vector<Hole>> &holes);

// The fault as a status line words it, in lower case ("стороны контура пересекаются").
std::string storeFaultText(StoreFault fault);

} // namespace tarvex
