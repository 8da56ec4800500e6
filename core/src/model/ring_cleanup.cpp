#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"

#include <cmath>
#include <functional>
#include <queue>
#include <vector>

namespace tarvex {
namespace {

constexpr double duplicateTolerance = 1e-6;
constexpr double defaultCollinearTolerance = 0.001;

double distance(const Point &a, const Point &b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool nearSegment(const Point &p, const Point &prev, const Point &next, double tol) {
  return distToSegment(p.x, p.y, prev.x, prev.y, next.x, next.y) <= tol;
}

} // namespace

Ring dropDuplicatePoints(const Ring &points) {
  Ring out;
  for (const Point &p : points)
    if (out.empty() || distance(p, out.back()) > duplicateTolerance) out.push_back(p);
  while (out.size() > 1 && distance(out.back(), out.front()) <= duplicateTolerance) out.pop_back();
  return out;
}

// Vertices go one at a time, always the first (in ring order) that lies on its
// neighbours' segment, since removing one changes what its neighbours lie on. A vertex
// found clear stays clear until a neighbour of it goes, so only the neighbours of a
// removed vertex are tested again: a queue of candidates, lowest index first, in place of
// a scan of the whole ring after every removal.
Ring removeCollinearPoints(const Ring &points, std::optional<double> tol) {
  const double tolerance = tol.value_or(defaultCollinearTolerance);
  const std::size_t n = points.size();
  std::vector<std::size_t> prev(n);
  std::vector<std::size_t> next(n);
  std::vector<bool> removed(n, false);
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> candidates;
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
    candidates.push(i);
  }
  std::size_t left = n;
  while (left > 3 && !candidates.empty()) {
    const std::size_t i = candidates.top();
    candidates.pop();
    if (removed[i] || !nearSegment(points[i], points[prev[i]], points[next[i]], tolerance))
      continue;
    removed[i] = true;
    --left;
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
