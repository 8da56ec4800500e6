#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <vector>

namespace tarvex {
namespace {

constexpr double duplicateTolerance = 1e-6;
constexpr double defaultCollinearTolerance = 0.001;
// The hull of the points one side stands for; beyond this many corners (a long, finely
// drawn convex arc) the side keeps its vertices rather than cost more to check.
constexpr std::size_t maxCoveredCorners = 64;
// Up to this many points a side keeps them as they are, without working out their hull.
constexpr std::size_t smallSide = 8;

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

// Vertices go one at a time, always the first (in ring order) that may go, since removing
// one changes what its neighbours lie on. A vertex may go only when the side that replaces
// it stays within the tolerance of every original point that it and its two sides stood
// for: tested against each removed vertex alone, the error would compound and flatten a
// finely drawn curve. Each kept vertex keeps the hull of the points its side stands for.
// A vertex found unfit stays unfit until a neighbour of it goes, so only the neighbours of
// a removed vertex are tested again: a queue of candidates, lowest index first.
Ring removeCollinearPoints(const Ring &points, std::optional<double> tol) {
  const double tolerance = tol.value_or(defaultCollinearTolerance);
  const std::size_t n = points.size();
  std::vector<std::size_t> prev(n);
  std::vector<std::size_t> next(n);
  std::vector<bool> removed(n, false);
  std::vector<Ring> covered(n); // the hull of the points between a vertex and the next
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> candidates;
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
    candidates.push(i);
  }
  // The points the side from prev[i] to next[i] would stand for, as the corners of their
  // hull; nothing when one of them lies beyond the tolerance or the hull grows too large.
  const auto replacedSide = [&](std::size_t i) -> std::optional<Ring> {
    Ring merged = covered[prev[i]];
    merged.push_back(points[i]);
    merged.insert(merged.end(), covered[i].begin(), covered[i].end());
    const Point &a = points[prev[i]];
    const Point &b = points[next[i]];
    if (!std::all_of(merged.begin(), merged.end(),
                     [&](const Point &p) { return nearSegment(p, a, b, tolerance); }))
      return std::nullopt;
    if (merged.size() <= smallSide) return merged;
    Ring hull = convexHull(std::move(merged));
    if (hull.size() > maxCoveredCorners) return std::nullopt;
    return hull;
  };
  std::size_t left = n;
  while (left > 3 && !candidates.empty()) {
    const std::size_t i = candidates.top();
    candidates.pop();
    if (removed[i] || !nearSegment(points[i], points[prev[i]], points[next[i]], tolerance))
      continue;
    auto side = replacedSide(i);
    if (!side) continue;
    removed[i] = true;
    --left;
    covered[prev[i]] = std::move(*side);
    covered[i].clear();
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
    candidates.push(prev[i]);
    candidates.push(next[i]);
  }
  Ring out;
  out.reserve(left);
  for (std::size_t i = 0; i < n; ++i)
    if (!removed[i]) out.push_back(points[i]);
  return out;
}

} // namespace tarvex
