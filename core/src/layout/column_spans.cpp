#include "tarvex/layout/column_spans.hpp"

#include "tarvex/record_fields.hpp"

#include <algorithm>

namespace tarvex {
namespace {

constexpr double sampleInset = 1e-6; // how far inside a strip its two sides are sampled
constexpr double shortest = 1e-6;    // intervals shorter than this are noise

// The inside intervals at u into spans; hits is scratch space, kept by the caller.
void spansAt(const std::vector<LocalRing> &rings, double u, std::vector<double> &hits,
             std::vector<Interval> &spans) {
  hits.clear();
  spans.clear();
  for (const auto &ring : rings) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const UV &a = ring[i];
      const UV &b = ring[(i + 1) % n];
      // Half-open on u, so a vertex on the line is counted once.
      const bool crosses = (a.u <= u && u < b.u) || (b.u <= u && u < a.u);
      if (crosses) hits.push_back(a.v + (u - a.u) * (b.v - a.v) / (b.u - a.u));
    }
  }
  std::sort(hits.begin(), hits.end());
  for (std::size_t k = 0; k + 1 < hits.size(); k += 2) spans.push_back({hits[k], hits[k + 1]});
}

} // namespace

void to_json(Json &json, const Interval &interval) {
  json = Json{{"lo", interval.lo}, {"hi", interval.hi}};
}

void from_json(const Json &json, Interval &interval) {
  interval.lo = numberOrNaN(json, "lo");
  interval.hi = numberOrNaN(json, "hi");
}

std::vector<Interval> verticalSpansAt(const std::vector<LocalRing> &rings, double u) {
  std::vector<double> hits;
  std::vector<Interval> spans;
  spansAt(rings, u, hits, spans);
  return spans;
}

std::vector<Interval> columnSpans(const std::vector<LocalRing> &rings, double uLo, double uHi,
                                  double mergeGap) {
  return ColumnSampler(rings).spans(uLo, uHi, mergeGap);
}

const std::vector<Interval> &ColumnSampler::spans(double uLo, double uHi, double mergeGap) {
  addBreakPoints(uLo, uHi);
  swept_.clear();
  if (breaks_.size() < 2) spansAt(rings_, (uLo + uHi) / 2, hits_, swept_);
  for (std::size_t k = 0; k + 1 < breaks_.size(); ++k) addStripSweep(breaks_[k], breaks_[k + 1]);
  merge(mergeGap);
  return merged_;
}

// The column edges and every vertex strictly inside the column, ascending, each once.
// Between two neighbours no vertex lies, so the same sides cross every vertical line.
void ColumnSampler::addBreakPoints(double uLo, double uHi) {
  breaks_.assign({uLo, uHi});
  for (const auto &ring : rings_)
    for (const auto &p : ring)
      if (p.u > uLo + 1e-9 && p.u < uHi - 1e-9) breaks_.push_back(p.u);
  std::sort(breaks_.begin(), breaks_.end());
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

// Within a strip an interval moves monotonically, so its sweep is the hull of its two
// ends; covering only the ends would leave a thin steep strip bare between them.
void ColumnSampler::addStripSweep(double xs, double xe) {
  spansAt(rings_, xs + sampleInset, hits_, first_);
  if (xe - xs <= 2 * sampleInset)
    last_ = first_;
  else
    spansAt(rings_, xe - sampleInset, hits_, last_);
  if (first_.size() != last_.size()) { // a degenerate sliver: keep both samples as they are
    swept_.insert(swept_.end(), first_.begin(), first_.end());
    swept_.insert(swept_.end(), last_.begin(), last_.end());
    return;
  }
  for (std::size_t k = 0; k < first_.size(); ++k)
    swept_.push_back({std::min(first_[k].lo, last_[k].lo), std::max(first_[k].hi, last_[k].hi)});
}

// The order of intervals with the same low end does not change what they merge into.
void ColumnSampler::merge(double mergeGap) {
  std::sort(swept_.begin(), swept_.end(),
            [](const Interval &a, const Interval &b) { return a.lo < b.lo; });
  const double gap = std::max(mergeGap, shortest);
  merged_.clear();
  for (const auto &next : swept_) {
    if (next.hi - next.lo < shortest) continue;
    if (!merged_.empty() && next.lo <= merged_.back().hi + gap)
      merged_.back().hi = std::max(merged_.back().hi, next.hi);
    else
      merged_.push_back(next);
  }
}

} // namespace tarvex
