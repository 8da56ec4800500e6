/*
 * Finds a slope's outline points, judges an outline ring, and tallies the faults and opening
 * counts that are written out as JSON.
 */
#include "tarvex/model/outlines_read.hpp"

#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"

namespace tarvex {
namespace {
constexpr std::size_t minRingPoints = 3;
} // namespace

void SlopesLeftOut::count(OutlineFault fault) {
  switch (fault) {
  case OutlineFault::zeroSize:
    ++zeroSize;
    return;
  case OutlineFault::unusable:
    ++unusable;
    return;
  case OutlineFault::selfCrossing:
    ++selfCrossing;
    return;
  }
}

void SlopesLeftOut::count(const OpeningsRead &openings) {
  openingsLeftOut += openings.leftOut;
  openingsOverLimit += openings.overLimit;
  openingsUnusable += openings.unusable;
  openingsLostVertices += openings.lostVertices;
}

void putCounts(Json &json, const SlopesLeftOut &leftOut) {
  json["zeroSize"] = leftOut.zeroSize;
  json["unusable"] = leftOut.unusable;
  json["selfCrossing"] = leftOut.selfCrossing;
  json["openingsLeftOut"] = leftOut.openingsLeftOut;
  json["openingsOverLimit"] = leftOut.openingsOverLimit;
  json["openingsUnusable"] = leftOut.openingsUnusable;
  json["openingsLostVertices"] = leftOut.openingsLostVertices;
}

// Null unless there is an array of at least three items; what the items hold is not looked at. The
// pointer leads into the slope, so it lasts only while that value stays unchanged.
const Json *outlinePoints(const Json &slope) {
  if (!slope.is_object()) return nullptr;
  const auto points = slope.find("points");
  if (points == slope.end() || !points->is_array() || points->size() < minRingPoints)
    return nullptr;
  return &*points;
}

std::optional<OutlineFault> outlineFault(const Ring &ring) {
  // Area is tested first: the bow tie (0,0), (2,2), (2,0), (0,2) crosses itself, but its lobes
  // cancel to a sum of 0, so it counts as zeroSize.
  if (isDegenerateRing(ring)) return OutlineFault::zeroSize;
  if (!isSimpleRing(ring)) return OutlineFault::selfCrossing;
  return std::nullopt;
}

} // namespace tarvex
