/*
 * Decides whether an outline and its openings may be stored, giving the first fault found or
 * nothing. Cheap tests of point count and coordinates run before the geometric ones, and the
 * outline is judged before its openings. A fault is a plain code, turned into Russian text by a
 * separate function.
 */
#include "tarvex/model/store_gate.hpp"

#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/openings_read.hpp"
#include "tarvex/model/outlines_read.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <algorithm>

namespace tarvex {
namespace {

// An empty ring passes, so callers test the point count themselves.
bool isUsableRing(const Ring &ring) {
  return std::all_of(ring.begin(), ring.end(), [](const Point &p) {
    return isUsableCoordinate(p.x) && isUsableCoordinate(p.y);
  });
}

std::optional<StoreFault> outlineStoreFault(const Ring &points) {
  if (points.size() < 3) return StoreFault::outlineNoArea;
  if (!isUsableRing(points)) return StoreFault::outlineUnusable;
  const auto fault = outlineFault(points);
  if (!fault) return std::nullopt;
  // Any outline fault other than zero size is reported as sides meeting.
  return *fault == OutlineFault::zeroSize ? StoreFault::outlineNoArea
                                          : StoreFault::outlineSidesMeet;
}

bool isUsableOpening(const Ring &ring) {
  return ring.size() >= 3 && isUsableRing(ring) && !isDegenerateRing(ring);
}

} // namespace

// Judges an opening by itself, with no outline at hand: here openingLeftOut means only that the
// ring is not simple.
std::optional<StoreFault> openingStoreFault(const Ring &ring) {
  if (!isUsableOpening(ring)) return StoreFault::openingUnusable;
  if (!isSimpleRing(ring)) return StoreFault::openingLeftOut;
  return std::nullopt;
}

std::optional<StoreFault> storeFault(const Ring &points,
                                     const std::optional<std::vector<Hole>> &holes) {
  if (const auto fault = outlineStoreFault(points)) return fault;
  if (!holes) return std::nullopt;
  // Exactly MAX_HOLES openings still pass; a longer list is refused before the outline is indexed.
  if (holes->size() > MAX_HOLES) return StoreFault::openingsOverLimit;
  const IndexedRing outline(points);
  // One check is handed every opening in list order, so the first one refused decides the fault.
  OpeningCheck check(outline);
  for (const auto &hole : *holes) {
    if (!isUsableOpening(hole.points)) return StoreFault::openingUnusable;
    if (!keepOpening(check, hole.points)) return StoreFault::openingLeftOut;
  }
  return std::nullopt;
}

std::string storeFaultText(StoreFault fault) {
  switch (fault) {
  case StoreFault::outlineNoArea:
    return "площадь контура равна нулю";
  case StoreFault::outlineUnusable:
    return "координаты вершин вне допустимых пределов";
  case StoreFault::outlineSidesMeet:
    return "стороны контура пересекаются";
  case StoreFault::openingUnusable:
    return "у выреза нулевая площадь";
  case StoreFault::openingLeftOut:
    return "вырез выходит за пределы ската или пересекается с другим либо сам с собой";
  case StoreFault::openingsOverLimit:
    return "вырезов больше " + std::to_string(MAX_HOLES);
  }
  return "";
}

} // namespace tarvex
