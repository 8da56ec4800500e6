/*
 * Finds the hole or hole corner under a given position and lines a corner up with nearby vertices.
 * Both lookups walk the holes from last to first, so where holes overlap, the later one in the
 * list answers. The corner lookup takes screen pixels and a view, while the other functions work
 * in world coordinates.
 */
#include "tarvex/editor/hole_session_hits.hpp"

#include "tarvex/editor/hit_test.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double HOLE_SNAP_PX = 6;

// The candidate value nearest to `at` within `tol`; the first one wins a tie.
struct NearestValue {
  double at;
  double tol;
  std::optional<double> best;
  double bestDistance = 0;

  void offer(double value) {
    const double distance = std::abs(value - at);
    if (distance > tol || (best && distance >= bestDistance)) return;
    best = value;
    bestDistance = distance;
  }
};

} // namespace

std::optional<HoleVertexRef> findSessionHoleVertexNear(const std::vector<Hole> &holes,
                                                       const View &view, double sx, double sy) {
  for (int h = static_cast<int>(holes.size()) - 1; h >= 0; --h) {
    const int v = findVertexNear(holes[static_cast<std::size_t>(h)].points, view, sx, sy);
    if (v >= 0) return HoleVertexRef{h, v};
  }
  return std::nullopt;
}

int sessionHoleAt(const std::vector<Hole> &holes, const Point &point) {
  for (int h = static_cast<int>(holes.size()) - 1; h >= 0; --h) {
    if (pointInRing(point, holes[static_cast<std::size_t>(h)].points)) return h;
  }
  return -1;
}

Point alignHoleVertex(const Point &point, const Ring &ring, int v, const Ring &outline,
                      double scale) {
  // Dividing by the scale keeps the reach at 6 px on screen whatever the zoom: at scale 60 it is
  // 0.1 world units.
  const double tol = HOLE_SNAP_PX / scale;
  NearestValue x{point.x, tol, std::nullopt};
  NearestValue y{point.y, tol, std::nullopt};
  const auto offer = [&](const Point &candidate) {
    x.offer(candidate.x);
    y.offer(candidate.y);
  };
  for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
    // Vertex v is left out so that its own stored coordinates cannot hold it in place.
    if (i != v) offer(ring[i]);
  }
  // The outline is offered after the hole's own ring, so at equal distance the ring's vertex wins.
  for (const auto &candidate : outline) offer(candidate);
  // Each axis is settled alone, so x and y may come from different vertices; an axis with no
  // candidate in reach keeps its value.
  return {x.best.value_or(point.x), y.best.value_or(point.y)};
}

void to_json(Json &json, const HoleVertexRef &ref) {
  json = Json{{"h", ref.h}, {"v", ref.v}};
}

} // namespace tarvex
