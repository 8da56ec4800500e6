/*
 * Measures a ring's area by the shoelace sum and a point's distance to a segment.
 */
#include "tarvex/model/ring_measure.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {

// Positive when the points run counterclockwise with y upward; the last point pairs with the
// first, and an empty ring gives 0.
double twiceSignedArea(const Ring &pts) {
  double sum = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point &a = pts[i];
    const Point &b = pts[(i + 1) % pts.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

double ringAreaPlain(const Ring &pts) {
  return std::abs(twiceSignedArea(pts)) / 2;
}

bool isDegenerateRing(const Ring &pts) {
  return pts.size() < 3 || ringAreaPlain(pts) < MIN_RING_AREA;
}

bool isDegenerateRing(const std::optional<Ring> &pts) {
  return !pts || isDegenerateRing(*pts);
}

double distToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double lengthSquared = dx * dx + dy * dy;
  // A segment of no length takes t = 0, the distance to a. From (0,0) to (4,0), the point (6,0)
  // gives t = 1.5, clamped to 1, so distance 2.
  double t = lengthSquared == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / lengthSquared;
  // Clamped, so a vertex beyond its neighbours (a spike that doubles back) keeps its distance.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (ax + t * dx);
  const double ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

} // namespace tarvex
