#pragma once
// Clipping of a local ring to a column band. The engine uses it only to ask whether a
// column meets the slope at all and how far the slope reaches into it.
#include "tarvex/layout/uv_frame.hpp"

namespace tarvex {

// Where side a-b crosses the line on which the signed value is 0.
UV bandEdgeIntersection(const UV &a, const UV &b, double valA, double valB);

// The part of the ring where valueFn is at least -1e-9 (Sutherland-Hodgman), into out.
template <typename ValueFn>
void clipHalfPlaneInto(const LocalRing &points, ValueFn valueFn, LocalRing &out) {
  constexpr double insideTolerance = 1e-9;
  out.clear();
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UV &prev = points[(i + n - 1) % n];
    const UV &cur = points[i];
    const double valPrev = valueFn(prev);
    const double valCur = valueFn(cur);
    const bool prevIn = valPrev >= -insideTolerance;
    const bool curIn = valCur >= -insideTolerance;
    if (curIn != prevIn) out.push_back(bandEdgeIntersection(prev, cur, valPrev, valCur));
    if (curIn) out.push_back(cur);
  }
}

template <typename ValueFn> LocalRing clipHalfPlane(const LocalRing &points, ValueFn valueFn) {
  LocalRing out;
  clipHalfPlaneInto(points, valueFn, out);
  return out;
}

// The part of the ring with uLo <= u <= uHi, into out; between is scratch space, so
// that a caller clipping many bands allocates once.
void clipToBandInto(const LocalRing &points, double uLo, double uHi, LocalRing &between,
                    LocalRing &out);

// The part of the ring with uLo <= u <= uHi.
LocalRing clipToBand(const LocalRing &points, double uLo, double uHi);

} // namespace tarvex
