#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <vector>

namespace tarvex {
namespace {

constexpr double duplicateTolerance = 1e-6;
constexpr double defaultCollinearTolerance = 0.001;
// The corners of the points one side stands for; beyond this many (a long, finely drawn
// convex arc) the side keeps its vertices rather than cost more to check.
constexpr std::size_t maxCoveredCorners = 64;

double distance(const Point &a, const Point &b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool nearSegment(const Point &p, const Point &a, const Point &b, double tol) {
  return distToSegment(p.x, p.y, a.x, a.y, b.x, b.y) <= tol;
}

double cross(const Point &o, const Point &a, const Point &b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool lessXY(const Point &a, const Point &b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// Monotone chain, points on a hull side left out. The farthest of a set of points from a
// segment is always a corner of their hull, so the hull answers for all of them.
Ring convexHull(Ring pts) {
  std::sort(pts.begin(), pts.end(), lessXY);
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  Ring hull(2 * pts.size());
  std::size_t k = 0;
  for (const Point &p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  const std::size_t lower = k + 1;
  for (std::size_t i = pts.size() - 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  return hull;
}

} // namespace

Ring dropDuplicatePoints(const Ring &points) {
  Ring out;
  for (const Point &p : points)
    if (out.empty() || distance(p, out.back()) > duplicateTolerance) out.push_back(p);
  while (out.size() > 1 && distance(out.back(), out.front()) <= duplicateTolerance) out.pop_back();
  return out;
}

namespace {

// Vertices go one at a time, always the first (in ring order) that may go, since removing
// one changes what its neighbours lie on. A vertex may go only when the side that replaces
// it stays within the tolerance of every original point that it and its two sides stood
// for: tested against each removed vertex alone, the error would compound and flatten a
// finely drawn curve. Each kept vertex keeps the points its side stands for (their hull
// once they are many). A vertex found unfit stays unfit until a neighbour of it goes, so
// only the neighbours of a removed vertex are tested again: a queue of candidates, lowest
// index first.
// Vertices marked `pinned` stay whatever they lie on.
class CollinearRemoval {
public:
  CollinearRemoval(const Ring &points, double tolerance, const std::vector<bool> &pinned)
      : points_(points), tolerance_(tolerance), n_(points.size()), prev_(n_), next_(n_),
        removed_(n_, false), settled_(pinned), covered_(n_), left_(n_) {
    for (std::size_t i = 0; i < n_; ++i) {
      prev_[i] = (i + n_ - 1) % n_;
      next_[i] = (i + 1) % n_;
      candidates_.push(i);
    }
  }

  // The indices of the vertices kept, ascending.
  std::vector<std::size_t> run() {
    while (left_ > 3 && !candidates_.empty()) {
      const std::size_t i = candidates_.top();
      candidates_.pop();
      if (removed_[i] || settled_[i] || !near(points_[i], i)) continue;
      if (auto side = replacedSide(i)) remove(i, std::move(*side));
    }
    std::vector<std::size_t> kept;
    kept.reserve(left_);
    for (std::size_t i = 0; i < n_; ++i)
      if (!removed_[i]) kept.push_back(i);
    return kept;
  }

private:
  const Ring &points_;
  double tolerance_;
  std::size_t n_;
  std::vector<std::size_t> prev_;
  std::vector<std::size_t> next_;
  std::vector<bool> removed_;
  std::vector<bool> settled_; // its side would stand for too many corners: it stays
  std::vector<Ring> covered_; // the points between a vertex and the next kept one
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> candidates_;
  std::size_t left_;

  // Within the tolerance of the side that would replace vertex i.
  bool near(const Point &p, std::size_t i) const {
    return nearSegment(p, points_[prev_[i]], points_[next_[i]], tolerance_);
  }

  // The points the side from prev to next of i would stand for; nothing when one of them
  // lies beyond the tolerance or their hull has too many corners. Sides only grow, so a
  // vertex refused for the corners is refused for good.
  std::optional<Ring> replacedSide(std::size_t i) {
    Ring merged = covered_[prev_[i]];
    merged.push_back(points_[i]);
    merged.insert(merged.end(), covered_[i].begin(), covered_[i].end());
    if (!std::all_of(merged.begin(), merged.end(), [&](const Point &p) { return near(p, i); }))
      return std::nullopt;
    // A side grows a point at a time: its hull is worked out only once the points are many.
    if (merged.size() <= maxCoveredCorners) return merged;
    Ring hull = convexHull(std::move(merged));
    if (hull.size() <= maxCoveredCorners) return hull;
    settled_[i] = true;
    return std::nullopt;
  }

  void remove(std::size_t i, Ring side) {
    removed_[i] = true;
    --left_;
    covered_[prev_[i]] = std::move(side);
    covered_[i].clear();
    next_[prev_[i]] = next_[i];
    prev_[next_[i]] = prev_[i];
    candidates_.push(prev_[i]);
    candidates_.push(next_[i]);
  }
};

Ring pick(const Ring &points, const std::vector<std::size_t> &kept) {
  Ring out;
  out.reserve(kept.size());
  for (const std::size_t i : kept) out.push_back(points[i]);
  return out;
}

// Pins every vertex that the sides `meeting` of the cleaned ring stood for, their ends
// included; whether any was not pinned before.
bool pinMeetingSides(const std::vector<int> &meeting, const std::vector<std::size_t> &kept,
                     std::vector<bool> &pinned) {
  bool more = false;
  for (const int side : meeting) {
    const auto at = static_cast<std::size_t>(side);
    const std::size_t from = kept[at];
    const std::size_t to = kept[(at + 1) % kept.size()];
    for (std::size_t i = from;; i = (i + 1) % pinned.size()) {
      more = more || !pinned[i];
      pinned[i] = true;
      if (i == to) break;
    }
  }
  return more;
}

} // namespace

// A vertex dropped so may bring a side within the reach of another (a notch a millimetre
// deep beside a slit), and a ring that crosses itself is kept by no reader. The sides that
// meet get back the vertices they stood for, until the ring is as simple as it came.
Ring removeCollinearPoints(const Ring &points, std::optional<double> tol) {
  const double tolerance = tol.value_or(defaultCollinearTolerance);
  std::vector<bool> pinned(points.size(), false);
  auto kept = CollinearRemoval(points, tolerance, pinned).run();
  auto cleaned = pick(points, kept);
  if (kept.size() == points.size() || isSimpleRing(cleaned) || !isSimpleRing(points))
    return cleaned;
  // Each round's sides that meet, found once: none left means the ring is simple.
  for (auto meeting = selfMeetings(cleaned, true).sides;
       !meeting.empty() && pinMeetingSides(meeting, kept, pinned);
       meeting = selfMeetings(cleaned, true).sides) {
    kept = CollinearRemoval(points, tolerance, pinned).run();
    cleaned = pick(points, kept);
  }
  return cleaned;
}

} // namespace tarvex
