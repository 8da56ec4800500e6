#include "tarvex/layoutview/edge_names.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double NAME_OFFSET_PX = 14;
constexpr double PROBE_PX = 6;
constexpr double BASELINE_NUDGE_PX = 0.5;

Point toScreen(const View &view, const Point &p) {
  return {view.originX + p.x * view.scale, view.originY - p.y * view.scale};
}

// The side's screen normal, turned to the wanted side of the ring by a probe a few pixels
// along it, so the result does not depend on which way the ring was drawn.
Point sideNormal(const Ring &ring, std::size_t i, bool wantInside, const View &view) {
  const auto &a = ring[i];
  const auto &b = ring[(i + 1) % ring.size()];
  const auto sa = toScreen(view, a);
  const auto sb = toScreen(view, b);
  const double dx = sb.x - sa.x;
  const double dy = sb.y - sa.y;
  const double len = std::hypot(dx, dy);
  const double unit = len > 0 ? len : 1;
  Point normal{-dy / unit, dx / unit};
  const Point probe{(a.x + b.x) / 2 + normal.x * PROBE_PX / view.scale,
                    (a.y + b.y) / 2 - normal.y * PROBE_PX / view.scale};
  if (pointInRing(probe, ring) != wantInside) normal = {-normal.x, -normal.y};
  return normal;
}

} // namespace

std::vector<PlacedText> ringEdgeNames(const Ring &points, const std::string &letter, bool inward,
                                      const View &view) {
  std::vector<PlacedText> names;
  if (points.size() < 3) return names;
  names.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto a = toScreen(view, points[i]);
    const auto b = toScreen(view, points[(i + 1) % points.size()]);
    const auto n = sideNormal(points, i, inward, view);
    names.push_back({holeSideName(letter, static_cast<int>(i) + 1),
                     (a.x + b.x) / 2 + n.x * NAME_OFFSET_PX,
                     (a.y + b.y) / 2 + n.y * NAME_OFFSET_PX + BASELINE_NUDGE_PX});
  }
  return names;
}

void to_json(Json &json, const PlacedText &placed) {
  json = Json{{"text", placed.text}, {"x", placed.x}, {"y", placed.y}};
}

} // namespace tarvex
