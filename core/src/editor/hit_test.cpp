/*
 * Finds the vertex or side near the cursor, measured in screen pixels so that zoom does not change
 * the reach, and opens a ring at a side.
 */
#include "tarvex/editor/hit_test.hpp"

#include "tarvex/model/ring_measure.hpp"

#include <cmath>

namespace tarvex {
int findVertexNear(const Ring &points, const View &view, double sx, double sy) {
  // From the last vertex back, so the later of two within reach wins.
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
    const Point s = worldToScreen(view, points[static_cast<std::size_t>(i)]);
    if (std::hypot(s.x - sx, s.y - sy) <= VERTEX_HIT_PX) return i;
  }
  return -1;
}

int findEdgeNear(const Ring &points, bool closed, const View &view, double sx, double sy) {
  const auto n = points.size();
  if (n < 3) return -1;
  const auto sides = closed ? n : n - 1;
  for (std::size_t i = 0; i < sides; ++i) {
    const Point a = worldToScreen(view, points[i]);
    const Point b = worldToScreen(view, points[(i + 1) % n]);
    if (distToSegment(sx, sy, a.x, a.y, b.x, b.y) <= EDGE_HIT_PX) return static_cast<int>(i);
  }
  return -1;
}

Ring reopenAtSide(const Ring &points, int side) {
  const auto n = static_cast<int>(points.size());
  if (side < 0 || side >= n) return points;
  Ring opened;
  opened.reserve(points.size());
  // With n = 4 and side 1 the order is 2, 3, 0, 1, so the opened side falls between the last point
  // and the first.
  for (int k = 1; k <= n; ++k) opened.push_back(points[static_cast<std::size_t>((side + k) % n)]);
  return opened;
}

} // namespace tarvex
