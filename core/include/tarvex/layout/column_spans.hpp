#pragma once
// Where the slope lies along one line of the local frame and across one column.
#include "tarvex/json.hpp"
#include "tarvex/layout/uv_frame.hpp"

#include <vector>

namespace tarvex {

// An interval of v.
struct Interval {
  double lo = 0;
  double hi = 0;
  friend bool operator==(const Interval &, const Interval &) = default;
};

void to_json(Json &json, const Interval &interval);
void from_json(const Json &json, Interval &interval);

// The inside intervals of the line at u by the even-odd rule over all rings, so a line
// through an opening or a notch yields two or more intervals.
std::vector<Interval> verticalSpansAt(const std::vector<LocalRing> &rings, double u);

// The v-intervals that a column from uLo to uHi must cover: every interval's sweep
// across the column, merged where the gap between two is narrower than mergeGap.
std::vector<Interval> columnSpans(const std::vector<LocalRing> &rings, double uLo, double uHi,
                                  double mergeGap);

} // namespace tarvex
