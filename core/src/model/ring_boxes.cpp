/*
 * Bounds sides and rings with slightly widened boxes, so that rounding does not part shapes that
 * just touch.
 */
#include "tarvex/model/ring_boxes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

constexpr double relativeMargin = 1e-9;

Box widened(const Box &box) {
  // The margin grows with the largest coordinate: at 999 it is 1e-9 * 1000 = 1e-6, and the added 1
  // keeps it above zero at the origin.
  const double size =
      std::max({std::abs(box.minX), std::abs(box.maxX), std::abs(box.minY), std::abs(box.maxY)});
  // An infinite end needs no widening, and inf - inf would not be a number.
  const double margin = std::isfinite(size) ? relativeMargin * (1 + size) : 0;
  return {box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
}

} // namespace

Box sideBox(const Point &a, const Point &b) {
  // Caught first, since std::min and std::max may drop a NaN depending on argument order.
  if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan, nan};
  }
  return widened({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

Box ringBox(const Ring &ring) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Box box{inf, inf, -inf, -inf};
  for (const auto &p : ring) {
    // A NaN point leaves the extent unknown, so the box covers the whole plane and rules nothing
    // out.
    if (std::isnan(p.x) || std::isnan(p.y)) return {-inf, -inf, inf, inf};
    box.extend(p);
  }
  return ring.empty() ? box : widened(box);
}

bool isFinite(const Box &box) {
  return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
         std::isfinite(box.maxY);
}

} // namespace tarvex
