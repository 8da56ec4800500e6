#pragma once
// Measures of rings and points.
#include "tarvex/model/point.hpp"

#include <optional>

namespace tarvex {

// The smallest area of a slope or an opening, in square metres.
inline constexpr double MIN_RING_AREA = 1e-6;

// Twice the signed shoelace area, closing side included: positive counter-clockwise.
double twiceSignedArea(const Ring &pts);

// Absolute shoelace area, closing side included.
double ringAreaPlain(const Ring &pts);

// Fewer than 3 points, or an area below MIN_RING_AREA.
bool isDegenerateRing(const Ring &pts);
// As above; a missing ring is degenerate too.
bool isDegenerateRing(const std::optional<Ring> &pts);

// Distance from point p to the segment a-b (to a when a and b coincide).
double distToSegment(double px, double py, double ax, double ay, double bx, double by);

} // namespace tarvex
