#pragma once
#include "tarvex/json.hpp"

#include <vector>

namespace tarvex {

// A point in metres in the slope plane: X to the right, Y up the slope.
struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point &, const Point &) = default;
};

// An implicitly closed ring: the side from the last point back to the first counts.
using Ring = std::vector<Point>;

// The largest coordinate, in metres, that a file may give: a slope of thousands of
// kilometres is a crafted file, and laying sheets on it would never end.
inline constexpr double MAX_FILE_COORDINATE = 100000;

// A coordinate read from a file counts only when finite and within MAX_FILE_COORDINATE.
bool isUsableCoordinate(double value);

// A coordinate that is not a number reads as NaN, so callers can drop the ring.
void to_json(Json &json, const Point &point);
void from_json(const Json &json, Point &point);

} // namespace tarvex
