#pragma once
// Clipping of a local ring to a column band. The engine uses it only to ask whether a
// column meets the slope at all and how far the slope reaches into it.
#include "tarvex/layout/uv_frame.hpp"

#include <functional>

namespace tarvex {

// Where side a-b crosses the line on which the signed value is 0.
UV bandEdgeIntersection(const UV &a, const UV &b, double valA, double valB);

// The part of the ring where valueFn is at least -1e-9 (Sutherland-Hodgman).
LocalRing clipHalfPlane(const LocalRing &points, const std::function<double(const UV &)> &valueFn);

// The part of the ring with uLo <= u <= uHi.
LocalRing clipToBand(const LocalRing &points, double uLo, double uHi);

} // namespace tarvex
