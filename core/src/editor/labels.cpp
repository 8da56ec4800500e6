/*
 * Computes where the names of a ring's sides are drawn and what they say. edgeLabels drives the
 * chain: sideNameStride thins the sides, labelNormals finds each remaining side's midpoint and
 * normal, and the text is set off along that normal. Which way a normal points is settled by
 * testing a probe point just beside the side against the ring. Ring points are world metres with y
 * up, while normals and midpoints are screen pixels with y down, so the y sign flips between them.
 */
#include "tarvex/editor/labels.hpp"

#include "tarvex/model/ring_relations.hpp"
#include "tarvex/to_fixed.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double PROBE_PX = 6;
constexpr double LABEL_OFFSET_PX = 13;
constexpr double SHORTEST_NAMED_M = 1e-6;

// Side i's normal and midpoint on screen, and the world point its probe asks about.
struct ProbedSide {
  LabelNormal normal;
  Point probe;
};

ProbedSide probedSide(const Ring &points, std::size_t i, const View &view) {
  const Point &wa = points[i];
  const Point &wb = points[(i + 1) % points.size()];
  const Point a = worldToScreen(view, wa);
  const Point b = worldToScreen(view, wb);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  LabelNormal normal{0, 0, (a.x + b.x) / 2, (a.y + b.y) / 2};
  // A side with no length on screen keeps the normal 0, 0, which avoids a division by zero and
  // leaves its probe on the midpoint.
  if (len > 0) {
    normal.ndx = -(b.y - a.y) / len;
    normal.ndy = (b.x - a.x) / len;
  }
  // The step is 6 px turned into metres, 0.1 m at scale 60. Below, ndy is subtracted because
  // screen y grows downwards and world y upwards.
  const double step = PROBE_PX / view.scale;
  return {normal, {(wa.x + wb.x) / 2 + normal.ndx * step, (wa.y + wb.y) / 2 - normal.ndy * step}};
}

LabelNormal turned(LabelNormal normal, bool turn) {
  if (turn) {
    normal.ndx = -normal.ndx;
    normal.ndy = -normal.ndy;
  }
  return normal;
}

} // namespace

LabelNormal labelNormal(const Ring &points, int i, std::optional<bool> wantInside,
                        const View &view) {
  const auto n = points.size();
  if (n < 2 || i < 0 || static_cast<std::size_t>(i) >= n) return {};
  const auto side = probedSide(points, static_cast<std::size_t>(i), view);
  // Two points enclose nothing, so there is no inside to turn towards and the normal stays as
  // computed.
  if (!wantInside || n < 3) return side.normal;
  // The normal turns only when the probe landed on the unwanted side: with wantInside false, a
  // probe inside the ring flips it outwards.
  return turned(side.normal, pointInRing(side.probe, points) != *wantInside);
}

std::vector<LabelNormal> labelNormals(const Ring &points, const std::vector<std::size_t> &sides,
                                      std::optional<bool> wantInside, const View &view) {
  std::vector<LabelNormal> normals;
  if (points.size() < 2) return normals;
  std::vector<Point> probes;
  // Each index must be below points.size(), as probedSide reads the ring without checking it.
  for (const auto i : sides) {
    const auto side = probedSide(points, i, view);
    normals.push_back(side.normal);
    probes.push_back(side.probe);
  }
  if (!wantInside || points.size() < 3) return normals;
  // All probes go to the ring test in one call, and the answers are matched back to the normals by
  // position k.
  const auto inside = pointsInRing(probes, points);
  for (std::size_t k = 0; k < normals.size(); ++k)
    normals[k] = turned(normals[k], inside[k] != *wantInside);
  return normals;
}

std::size_t sideNameStride(const Ring &points, std::size_t sides, const View &view) {
  if (sides <= ALWAYS_NAMED_SIDES) return 1;
  double around = 0;
  for (std::size_t i = 0; i < sides; ++i) {
    const Point &a = points[i];
    const Point &b = points[(i + 1) % points.size()];
    around += std::hypot(b.x - a.x, b.y - a.y);
  }
  const double room = std::ceil(around * view.scale / NAME_ROOM_PX);
  // Written so that a ring or view of no finite size gets the most names, never a NaN.
  std::size_t most = MAX_RING_NAMES;
  // The perimeter in pixels decides how many names fit, held between the two limits.
  if (room < static_cast<double>(ALWAYS_NAMED_SIDES))
    most = ALWAYS_NAMED_SIDES;
  else if (room < static_cast<double>(MAX_RING_NAMES))
    most = static_cast<std::size_t>(room);
  // Rounding up keeps the number of names within the limit. If most were 10, 25 sides would give
  // stride 3 and 9 names, whereas rounding down would give stride 2 and 13 names.
  return sides <= most ? 1 : (sides + most - 1) / most;
}

// This is the mean of the vertices, not the centre of area, so closely spaced vertices pull it
// towards them. An empty ring gives a default Point.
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
  // An open line of 4 points has 3 sides; closing it adds the side from the last point back to the
  // first.
  const auto sideCount = closed ? n : n - 1;
  const auto outside = closed && n >= 3 ? std::optional<bool>(false) : std::nullopt;
  std::vector<std::size_t> sides;
  std::vector<double> lengths;
  const std::size_t stride = sideNameStride(points, sideCount, view);
  for (std::size_t i = 0; i < sideCount; i += stride) {
    const Point &a = points[i];
    const Point &b = points[(i + 1) % n];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Written as a negation so that a NaN length is skipped as well. Both lists grow together
    // here, so index k below means the same side in each.
    if (!(length >= SHORTEST_NAMED_M)) continue;
    sides.push_back(i);
    lengths.push_back(length);
  }
  const auto normals = labelNormals(points, sides, outside, view);
  std::vector<EdgeLabel> labels;
  for (std::size_t k = 0; k < sides.size(); ++k) {
    const auto &normal = normals[k];
    // The number is the side's place in the ring, counted from 1, not its place among the labels:
    // stride 3 names sides 1, 4, 7.
    labels.push_back({letter + std::to_string(sides[k] + 1) + " = " + toFixed(lengths[k], 3),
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
