#include "tarvex/layout/column_spans.hpp"

#include "tarvex/layout/record_fields.hpp"

#include <algorithm>

namespace tarvex {
namespace {

constexpr double sampleInset = 1e-6; // how far inside a strip its two sides are sampled
constexpr double shortest = 1e-6;    // intervals shorter than this are noise

// The inside intervals at u into spans; hits is scratch space, kept by the caller so
// that sampling a column allocates once.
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

struct Samples {
  std::vector<double> hits;
  std::vector<Interval> a;
  std::vector<Interval> b;
};

// The column edges and every vertex strictly inside the column, ascending, each once.
// Between two neighbours no vertex lies, so the same sides cross every vertical line.
std::vector<double> breakPoints(const std::vector<LocalRing> &rings, double uLo, double uHi) {
  std::vector<double> breaks;
  breaks.reserve(8);
  breaks.push_back(uLo);
  breaks.push_back(uHi);
  for (const auto &ring : rings)
    for (const auto &p : ring)
      if (p.u > uLo + 1e-9 && p.u < uHi - 1e-9) breaks.push_back(p.u);
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  return breaks;
}

// Within a strip an interval moves monotonically, so its sweep is the hull of its two
// ends; covering only the ends would leave a thin steep strip bare between them.
void addStripSweep(const std::vector<LocalRing> &rings, double xs, double xe, Samples &samples,
                   std::vector<Interval> &out) {
  auto &[hits, a, b] = samples;
  spansAt(rings, xs + sampleInset, hits, a);
  if (xe - xs <= 2 * sampleInset)
    b = a;
  else
    spansAt(rings, xe - sampleInset, hits, b);
  if (a.size() != b.size()) { // a degenerate sliver: keep both samples as they are
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return;
  }
  for (std::size_t k = 0; k < a.size(); ++k)
    out.push_back({std::min(a[k].lo, b[k].lo), std::max(a[k].hi, b[k].hi)});
}

// The order of intervals with the same low end does not change what they merge into.
std::vector<Interval> mergeIntervals(std::vector<Interval> intervals, double mergeGap) {
  std::sort(intervals.begin(), intervals.end(),
            [](const Interval &a, const Interval &b) { return a.lo < b.lo; });
  const double gap = std::max(mergeGap, shortest);
  std::vector<Interval> merged;
  merged.reserve(intervals.size());
  for (const auto &next : intervals) {
    if (next.hi - next.lo < shortest) continue;
    if (!merged.empty() && next.lo <= merged.back().hi + gap)
      merged.back().hi = std::max(merged.back().hi, next.hi);
    else
      merged.push_back(next);
  }
  return merged;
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
  const auto breaks = breakPoints(rings, uLo, uHi);
  std::vector<Interval> swept;
  if (breaks.size() < 2) swept = verticalSpansAt(rings, (uLo + uHi) / 2);
  Samples samples;
  samples.hits.reserve(8);
  swept.reserve(4);
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k)
    addStripSweep(rings, breaks[k], breaks[k + 1], samples, swept);
  return mergeIntervals(std::move(swept), mergeGap);
}

} // namespace tarvex
