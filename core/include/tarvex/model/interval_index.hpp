#pragma once
// Which of many closed intervals hold a value or meet a range, without scanning them all:
// the sides of a ring of a hundred thousand vertices, looked up along one axis, give the
// few sides a line or a point can touch. A segment tree over the intervals' ends; the
// answers are candidates that a caller tests exactly, in no particular order.
#include <cstddef>
#include <vector>

namespace tarvex {

struct Span {
  double lo = 0;
  double hi = 0;
};

class IntervalIndex {
public:
  // Spans with an end that is not a number, or with lo > hi, are never found.
  explicit IntervalIndex(const std::vector<Span> &spans);

  // The positions (in the list given) of the spans with lo <= x <= hi, into out.
  void holding(double x, std::vector<std::size_t> &out) const;

  // The positions of the spans that meet [lo, hi], into out.
  void meeting(double lo, double hi, std::vector<std::size_t> &out) const;

private:
  std::vector<double> ends_;           // every span's ends, ascending, each once
  std::size_t leaves_ = 1;             // a power of two, at least the number of pieces
  std::vector<std::size_t> nodeStart_; // node k's spans are ids_[nodeStart_[k]..nodeStart_[k+1])
  std::vector<std::size_t> ids_;
  std::vector<std::size_t> byLow_; // span positions sorted by their low end
  std::vector<double> lows_;       // their low ends, in the same order
};

} // namespace tarvex
