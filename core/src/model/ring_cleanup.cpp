#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double duplicateTolerance = 1e-6;
constexpr double defaultCollinearTolerance = 0.001;

double distance(const Point &a, const Point &b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Index of the first vertex within tol of its neighbours' segment, if any.
std::optional<std::size_t> firstCollinearVertex(const Ring &ring, double tol) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point &prev = ring[(i + n - 1) % n];
    const Point &next = ring[(i + 1) % n];
    if (distToSegment(ring[i].x, ring[i].y, prev.x, prev.y, next.x, next.y) <= tol) return i;
  }
  return std::nullopt;
}

} // namespace

Ring dropDuplicatePoints(const Ring &points) {
  Ring out;
  for (const Point &p : points)
    if (out.empty() || distance(p, out.back()) > duplicateTolerance) out.push_back(p);
  while (out.size() > 1 && distance(out.back(), out.front()) <= duplicateTolerance) out.pop_back();
  return out;
}

Ring removeCollinearPoints(const Ring &points, std::optional<double> tol) {
  const double tolerance = tol.value_or(defaultCollinearTolerance);
  Ring out = points;
  while (out.size() > 3) {
    const auto vertex = firstCollinearVertex(out, tolerance);
    if (!vertex) break;
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(*vertex));
  }
  return out;
}

} // namespace tarvex
