#pragma once
#include "tarvex/model/point.hpp"
#include "tarvex/numeric.hpp"

namespace tarvex::templates {

// Rounded to the nearest 1e-6 m as the outlines are stored; "+ 0" turns a -0 into 0.
inline double micro(double v) {
  return roundScaled(v, 1e6) + 0.0;
}

inline Point microShift(const Point &p, double dx, double dy) {
  return {micro(p.x + dx), micro(p.y + dy)};
}

} // namespace tarvex::templates
