#include "tarvex/layout/column_spans.hpp"

#include "tarvex/record_fields.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double sampleInset = 1e-6; // how far inside a strip its two sides are sampled
constexpr double shortest = 1e-6;    // intervals shorter than this are noise
// A column is crowded when its samples would meet more sides than this many times its
// strips and sides, and more than the allowance besides: a slope of plain outlines and
// openings never comes near it.
constexpr std::size_t crowdFactor = 16;
constexpr std::size_t crowdAllowance = 4096;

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

// A side with an end that is not a number spans no line and is left out, as a scan of every
// side would never count it.
ColumnSampler::ColumnSampler(const std::vector<LocalRing> &rings) {
  forEachSide(rings, [&](const UV &a, const UV &b) {
    const Side side{a, b};
    if (side.lo() < side.hi()) sides_.push_back(side);
    if (!std::isnan(a.u)) vertexU_.push_back(a.u);
  });
  std::stable_sort(sides_.begin(), sides_.end(),
                   [](const Side &x, const Side &y) { return x.lo() < y.lo(); });
  std::sort(vertexU_.begin(), vertexU_.end());
}

// The sides that meet the column, by their low end. The engine asks for its columns from
// the near edge on, so each side enters once and leaves once; a column further back starts
// the walk again.
void ColumnSampler::findMeeting(double uLo, double uHi) {
  if (!(uLo >= lastLo_)) {
    entered_ = 0;
    meeting_.clear();
  }
  lastLo_ = uLo;
  std::erase_if(meeting_, [&](std::size_t k) { return sides_[k].hi() < uLo; });
  for (; entered_ < sides_.size() && sides_[entered_].lo() <= uHi; ++entered_)
    if (sides_[entered_].hi() >= uLo) meeting_.push_back(entered_);
  sampled_ = 0;
  live_.clear();
}

// The same crossings as a scan of every side. The samples of a column come in ascending
// order, so the sides that span one are kept from the one before: each side of the column
// enters and leaves once.
void ColumnSampler::spansAt(double u, std::vector<Interval> &spans) {
  std::erase_if(live_, [&](std::size_t k) { return sides_[k].hi() < u; });
  for (; sampled_ < meeting_.size() && sides_[meeting_[sampled_]].lo() <= u; ++sampled_)
    if (sides_[meeting_[sampled_]].hi() >= u) live_.push_back(meeting_[sampled_]);
  hits_.clear();
  for (const std::size_t k : live_)
    if (crossesAt(sides_[k].a, sides_[k].b, u))
      hits_.push_back(crossingAt(sides_[k].a, sides_[k].b, u));
  pairUp(hits_, spans);
}

const std::vector<Interval> &ColumnSampler::spans(double uLo, double uHi, double mergeGap) {
  addBreakPoints(uLo, uHi);
  // The last strip's sample may lie just past the column's edge.
  findMeeting(uLo, uHi + sampleInset);
  swept_.clear();
  if (breaks_.size() < 2)
    spansAt((uLo + uHi) / 2, swept_);
  else if (crowded())
    addSideSweeps(uLo, uHi);
  else
    for (std::size_t k = 0; k + 1 < breaks_.size(); ++k) addStripSweep(breaks_[k], breaks_[k + 1]);
  merge(mergeGap);
  return merged_;
}

// Sampling both sides of every strip visits each side once for every strip it spans: on a
// column crossed by thousands of long sides with thousands of vertices between them (a
// star whose notches crowd its centre) that grows with their product. Such a column is
// crowded when the samples would meet many more sides than the column has strips and
// sides together.
bool ColumnSampler::crowded() const {
  std::size_t visits = 0;
  for (const std::size_t k : meeting_) {
    const auto from = std::upper_bound(breaks_.begin(), breaks_.end(), sides_[k].lo());
    const auto to = std::lower_bound(breaks_.begin(), breaks_.end(), sides_[k].hi());
    visits += 2 * static_cast<std::size_t>(std::max<std::ptrdiff_t>(to - from, 0)) + 2;
  }
  return visits > crowdFactor * (2 * breaks_.size() + meeting_.size()) + crowdAllowance;
}

// The part of the slope within a column is bounded by the column's two edges and by the
// sides within it: from any point inside, a line across the column meets a side or an
// edge. So the inside intervals of both edges and the extent across the column of every
// side that meets it cover what the strips' sweeps cover, each side taken once. A side
// always has the inside on one hand, so its extent adds nothing outside the slope.
void ColumnSampler::addSideSweeps(double uLo, double uHi) {
  spansAt(uLo + sampleInset, first_);
  swept_.insert(swept_.end(), first_.begin(), first_.end());
  // The samples come in ascending order: a column narrower than both insets has one.
  if (uHi - uLo > 2 * sampleInset) {
    spansAt(uHi - sampleInset, last_);
    swept_.insert(swept_.end(), last_.begin(), last_.end());
  }
  for (const std::size_t k : meeting_) {
    const Side &side = sides_[k];
    const double from = std::max(side.lo(), uLo);
    const double to = std::min(side.hi(), uHi);
    if (!(from < to)) continue;
    const double v0 = from == side.lo() ? side.lowEnd().v : crossingAt(side.a, side.b, from);
    const double v1 = to == side.hi() ? side.highEnd().v : crossingAt(side.a, side.b, to);
    swept_.push_back({std::min(v0, v1), std::max(v0, v1)});
  }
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
