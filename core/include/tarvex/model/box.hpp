#pragma once
// A box by its least and greatest x and y: the one type that outlines, sheets, drawings,
// labels and lookups measure their extent with.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace tarvex {

struct Box {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;

  // The box of one point.
  static Box at(const Point &p) { return {p.x, p.y, p.x, p.y}; }

  // The box of nothing: no side is a number, so it holds no point, meets no box and leaves
  // a box it is added to as it was.
  static Box none() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan, nan};
  }

  // The box of the points, started from the first; none for no points. As with extend, a
  // coordinate that is not a number after the first point changes nothing.
  static std::optional<Box> of(const std::vector<Point> &points);

  // Widens the box to take p in. A coordinate of p that is not a number leaves its sides
  // as they were, and a side that is not a number stays so.
  void extend(const Point &p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }

  // Widens the box to take the other box in, by the same rule as extend.
  void extend(const Box &other) {
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
  }

  // Whether p lies in the box, edges included; never when anything is not a number.
  bool contains(const Point &p) const {
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
  }
};

// Widens the box to take p in, or starts it at p.
inline void extend(std::optional<Box> &box, const Point &p) {
  if (box) {
    box->extend(p);
    return;
  }
  box = Box::at(p);
}

inline std::optional<Box> Box::of(const std::vector<Point> &points) {
  std::optional<Box> box;
  for (const Point &p : points) tarvex::extend(box, p);
  return box;
}

// Whether two closed boxes meet; a box with an end that is not a number meets nothing.
inline bool meet(const Box &a, const Box &b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// A box crosses as minX, minY, maxX and maxY; one that is missing reads as NaN.
void to_json(Json &json, const Box &box);
void from_json(const Json &json, Box &box);

} // namespace tarvex
