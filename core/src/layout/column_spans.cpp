#include "tarvex/layout/column_spans.hpp"

#include "tarvex/record_fields.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double sampleInset = 1e-6; // how far inside a strip its two sides are sampled
constexpr double shortest = 1e-6;    // intervals shorter than this are noise

// Half-open on u, so a vertex on the line is counted once.
bool crossesAt(const UV &a, const UV &b, double u) {
  return (a.u <= u && u < b.u) || (b.u <= u && u < a.u);
}

double crossingAt(const UV &a, const UV &b, double u) {
  return a.v + (u - a.u) * (b.v - a.v) / (b.u - a.u);
}

// Sorted crossings into pairs: inside from each odd one to the next. A crossing that is
// not a number (a ring with such a coordinate) cannot be ordered and is left out.
void pairUp(std::vector<double> &hits, std::vector<Interval> &spans) {
  hits.erase(std::remove_if(hits.begin(), hits.end(), [](double v) { return std::isnan(v); }),
             hits.end());
  std::sort(hits.begin(), hits.end());
  spans.clear();
  for (std::size_t k = 0; k + 1 < hits.size(); k += 2) spans.push_back({hits[k], hits[k + 1]});
}

template <typename Visit> void forEachSide(const std::vector<LocalRing> &rings, Visit visit) {
  for (const auto &ring : rings)
    for (std::size_t i = 0; i < ring.size(); ++i) visit(ring[i], ring[(i + 1) % ring.size()]);
}

std::vector<Span> uSpans(const std::vector<LocalRing> &rings) {
  std::vector<Span> spans;
  forEachSide(rings, [&](const UV &a, const UV &b) {
    if (a.u != b.u) spans.push_back({std::min(a.u, b.u), std::max(a.u, b.u)});
  });
  return spans;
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
  forEachSide(rings, [&](const UV &a, const UV &b) {
    if (crossesAt(a, b, u)) hits.push_back(crossingAt(a, b, u));
  });
  std::vector<Interval> spans;
  pairUp(hits, spans);
  return spans;
}

std::vector<Interval> columnSpans(const std::vector<LocalRing> &rings, double uLo, double uHi,
                                  double mergeGap) {
  return ColumnSampler(rings).spans(uLo, uHi, mergeGap);
}

ColumnSampler::ColumnSampler(const std::vector<LocalRing> &rings) : index_(uSpans(rings)) {
  forEachSide(rings, [&](const UV &a, const UV &b) {
    if (a.u != b.u) sides_.push_back({a, b});
    if (!std::isnan(a.u)) vertexU_.push_back(a.u);
  });
  std::sort(vertexU_.begin(), vertexU_.end());
}

// The same crossings as a scan of every side, found among the sides that span u.
void ColumnSampler::spansAt(double u, std::vector<Interval> &spans) {
  index_.holding(u, found_);
  hits_.clear();
  for (const std::size_t k : found_)
    if (crossesAt(sides_[k].a, sides_[k].b, u))
      hits_.push_back(crossingAt(sides_[k].a, sides_[k].b, u));
  pairUp(hits_, spans);
}

const std::vector<Interval> &ColumnSampler::spans(double uLo, double uHi, double mergeGap) {
  addBreakPoints(uLo, uHi);
  swept_.clear();
  if (breaks_.size() < 2) spansAt((uLo + uHi) / 2, swept_);
  for (std::size_t k = 0; k + 1 < breaks_.size(); ++k) addStripSweep(breaks_[k], breaks_[k + 1]);
  merge(mergeGap);
  return merged_;
}

// The column edges and every vertex strictly inside the column, ascending, each once.
// Between two neighbours no vertex lies, so the same sides cross every vertical line.
void ColumnSampler::addBreakPoints(double uLo, double uHi) {
  breaks_.assign({uLo, uHi});
  const auto from = std::upper_bound(vertexU_.begin(), vertexU_.end(), uLo + 1e-9);
  const auto to = std::lower_bound(vertexU_.begin(), vertexU_.end(), uHi - 1e-9);
  if (from < to) breaks_.insert(breaks_.end(), from, to);
  std::sort(breaks_.begin(), breaks_.end());
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

// Within a strip an interval moves monotonically, so its sweep is the hull of its two
// ends; covering only the ends would leave a thin steep strip bare between them.
void ColumnSampler::addStripSweep(double xs, double xe) {
  spansAt(xs + sampleInset, first_);
  if (xe - xs <= 2 * sampleInset)
    last_ = first_;
  else
    spansAt(xe - sampleInset, last_);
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
