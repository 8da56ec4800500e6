#include "tarvex/editor/labels.hpp"

#include "tarvex/model/ring_relations.hpp"
#include "tarvex/to_fixed.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double PROBE_PX = 6;
constexpr double LABEL_OFFSET_PX = 13;
constexpr double SHORTEST_NAMED_M = 1e-6;

} // namespace

LabelNormal labelNormal(const Ring &points, int i, std::optional<bool> wantInside,
                        const View &view) {
  const auto n = points.size();
  if (n < 2 || i < 0 || static_cast<std::size_t>(i) >= n) return {};
  const Point &wa = points[static_cast<std::size_t>(i)];
  const Point &wb = points[(static_cast<std::size_t>(i) + 1) % n];
  const Point a = worldToScreen(view, wa);
  const Point b = worldToScreen(view, wb);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  LabelNormal normal{0, 0, (a.x + b.x) / 2, (a.y + b.y) / 2};
  if (len > 0) {
    normal.ndx = -(b.y - a.y) / len;
    normal.ndy = (b.x - a.x) / len;
  }
  if (!wantInside || n < 3) return normal;
  const double step = PROBE_PX / view.scale;
  const Point probe{(wa.x + wb.x) / 2 + normal.ndx * step, (wa.y + wb.y) / 2 - normal.ndy * step};
  if (pointInRing(probe, points) != *wantInside) {
    normal.ndx = -normal.ndx;
    normal.ndy = -normal.ndy;
  }
  return normal;
}

std::size_t sideNameStride(std::size_t sides) {
  return sides <= MAX_RING_NAMES ? 1 : (sides + MAX_RING_NAMES - 1) / MAX_RING_NAMES;
}

Point centroid(const Ring &points) {
  if (points.empty()) return {};
  Point sum;
  for (const auto &p : points) sum = {sum.x + p.x, sum.y + p.y};
  const auto n = static_cast<double>(points.size());
  return {sum.x / n, sum.y / n};
}

std::vector<EdgeLabel> edgeLabels(const Ring &points, bool closed, const std::string &letter,
                                  const View &view) {
  const auto n = points.size();
  if (n < 2) return {};
  const auto sides = closed ? n : n - 1;
  const auto outside = closed && n >= 3 ? std::optional<bool>(false) : std::nullopt;
  std::vector<EdgeLabel> labels;
  // Each probe scans the ring, but no more than MAX_RING_NAMES probes run.
  const std::size_t stride = sideNameStride(sides);
  for (std::size_t i = 0; i < sides; i += stride) {
    const Point &a = points[i];
    const Point &b = points[(i + 1) % n];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length >= SHORTEST_NAMED_M)) continue;
    const auto normal = labelNormal(points, static_cast<int>(i), outside, view);
    labels.push_back({letter + std::to_string(i + 1) + " = " + toFixed(length, 3),
                      normal.mx + normal.ndx * LABEL_OFFSET_PX,
                      normal.my + normal.ndy * LABEL_OFFSET_PX});
  }
  return labels;
}

void to_json(Json &json, const LabelNormal &normal) {
  json = Json{{"ndx", normal.ndx}, {"ndy", normal.ndy}, {"mx", normal.mx}, {"my", normal.my}};
}

void to_json(Json &json, const EdgeLabel &label) {
  json = Json{{"text", label.text}, {"x", label.x}, {"y", label.y}};
}

} // namespace tarvex
