#pragma once
// The outlines of slopes as the readers of files take them, and what they leave out, by
// reason: a project file and an imported file give the same reasons, so the status line
// words them the same way.
#include "tarvex/json.hpp"
#include "tarvex/model/openings_read.hpp"
#include "tarvex/model/point.hpp"

#include <optional>

namespace tarvex {

// Why a reader leaves a stored outline out.
enum class OutlineFault {
  zeroSize,     // not a record with at least 3 points, or of no area (see isDegenerateRing)
  unusable,     // a vertex that is not a point of usable coordinates (see isUsableCoordinate)
  selfCrossing, // not simple (see isSimpleRing)
};

// What a reader left out of one list of slopes, by reason.
struct SlopesLeftOut {
  int zeroSize = 0;
  int unusable = 0;
  int selfCrossing = 0;
  int openingsLeftOut = 0;      // not simple, outside their slope or over an opening kept before
  int openingsOverLimit = 0;    // usable openings beyond the first MAX_HOLES of a slope
  int openingsUnusable = 0;     // no ring of 3 usable points, or one of no area
  int openingsLostVertices = 0; // kept without their entries that are no usable point

  void count(OutlineFault fault);
  void count(const OpeningsRead &openings);
};

// The counts as members of the object `json`, under the names above.
void putCounts(Json &json, const SlopesLeftOut &leftOut);

// The stored `points` of a slope when the slope is a record and they are at least 3
// entries; null otherwise (a slope of zero size).
const Json *outlinePoints(const Json &slope);

// Why a ring read from a file cannot be a slope's outline; nothing when it can.
std::optional<OutlineFault> outlineFault(const Ring &ring);

} // namespace tarvex
