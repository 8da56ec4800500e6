#pragma once
// How points, segments and rings lie to each other.
#include "tarvex/model/point.hpp"

#include <vector>

namespace tarvex {

// Even-odd rule without tolerance: a point on the boundary may come out either way.
bool pointInRing(const Point &pt, const Ring &ring);

// pointInRing of each point, to the bit, the ring walked once: each side meets only the
// points at its heights, which many points asked of a many-sided ring (the probes of its
// side names) spares most pairs of.
std::vector<bool> pointsInRing(const std::vector<Point> &pts, const Ring &ring);

// One step of that walk: the side between a and b passes pt's height on pt's right. The
// walk takes each side from its later vertex a to its earlier one b, and so must any walk
// that is to agree with it to the bit.
bool passesRightOf(const Point &pt, const Point &a, const Point &b);

// Below this an orientation (in square metres) counts as neither side of a line.
inline constexpr double SIGN_TOLERANCE = 1e-12;

// Twice the signed area of the triangle a, b, c: positive when c lies left of the line
// from a to b. Inline: the sweep over a ring's sides asks it at every step.
inline double orient(const Point &a, const Point &b, const Point &c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An orientation within SIGN_TOLERANCE: the point counts as on the line.
inline bool onLine(double orientation) {
  return orientation <= SIGN_TOLERANCE && orientation >= -SIGN_TOLERANCE;
}

// Two orientations on strictly opposite sides, each beyond SIGN_TOLERANCE.
bool strictlyOpposite(double d1, double d2);

// A proper crossing only: touching at an end, an end on the other segment and collinear
// overlap are not crossings.
bool segmentsCross(const Point &p1, const Point &p2, const Point &p3, const Point &p4);

// Some side of one ring (closing sides included) properly crosses some side of the other.
bool ringsCross(const Ring &a, const Ring &b);

// Some vertex of `ring` is not inside `outline`, or some side of one crosses the other.
bool ringLeaves(const Ring &ring, const Ring &outline);

// The rings cross, or a vertex of one lies inside the other: without a crossing one ring
// may still hold the other whole.
bool ringsOverlap(const Ring &a, const Ring &b);

} // namespace tarvex
