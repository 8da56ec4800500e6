#pragma once
// Where the slope lies along one line of the local frame and across one column.
#include "tarvex/json.hpp"
#include "tarvex/layout/uv_frame.hpp"

#include <algorithm>
#include <limits>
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

// columnSpans for many columns of one slope, keeping its working space between columns
// so that a layout allocates it once. The sides are ordered along u once, so a column
// meets only the sides that reach into it and a line only the sides that span it, not
// every side of every ring.
class ColumnSampler {
public:
  explicit ColumnSampler(const std::vector<LocalRing> &rings);

  // Valid until the next call.
  const std::vector<Interval> &spans(double uLo, double uHi, double mergeGap);

private:
  struct Side {
    UV a; // in ring order, so a crossing is computed as a scan of the ring would
    UV b;
    double lo() const { return std::min(a.u, b.u); }
    double hi() const { return std::max(a.u, b.u); }
    const UV &lowEnd() const { return a.u < b.u ? a : b; }
    const UV &highEnd() const { return a.u < b.u ? b : a; }
  };
  std::vector<Side> sides_;     // every side that is not parallel to v, by its low end
  std::vector<double> vertexU_; // every vertex's u, ascending
  double lastLo_ = -std::numeric_limits<double>::infinity();
  std::size_t entered_ = 0;          // sides_ before this start before the column ends
  std::vector<std::size_t> meeting_; // the sides that meet the column, by their low end
  std::size_t sampled_ = 0;          // meeting_ before this start before the last sample
  std::vector<std::size_t> live_;    // the sides of meeting_ that reach the last sample
  std::vector<double> breaks_;
  std::vector<double> hits_;
  std::vector<Interval> first_;
  std::vector<Interval> last_;
  std::vector<Interval> swept_;
  std::vector<Interval> merged_;

  void findMeeting(double uLo, double uHi);
  void spansAt(double u, std::vector<Interval> &spans);
  void addBreakPoints(double uLo, double uHi);
  void addStripSweep(double xs, double xe);
  bool crowded() const;
  void addSideSweeps(double uLo, double uHi);
  void merge(double mergeGap);
};

} // namespace tarvex
