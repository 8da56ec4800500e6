#pragma once
// The name under which the bill and the printed slope page take a ring's area; it is the
// slope model's own shoelace area, so the two can never disagree.
#include "tarvex/model/ring_measure.hpp"

namespace tarvex {

inline double ringAreaAbs(const Ring &pts) {
  return ringAreaPlain(pts);
}

} // namespace tarvex
