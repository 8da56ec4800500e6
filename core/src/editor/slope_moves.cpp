#include "tarvex/editor/slope_moves.hpp"

#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/model/box.hpp"
#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"

#include <cmath>
#include <functional>

namespace tarvex {
namespace {

constexpr double ON_AXIS_M = 1e-9;
constexpr double SAME_COORD_M = 1e-9;

Ring shifted(const Ring &ring, double dx, double dy) {
  Ring moved = ring;
  for (auto &p : moved) p = {p.x + dx, p.y + dy};
  return moved;
}

MovedSlope shiftSlope(const Ring &points, const std::optional<std::vector<Hole>> &holes, double dx,
                      double dy) {
  MovedSlope moved{shifted(points, dx, dy), holes};
  if (moved.holes) {
    for (auto &hole : *moved.holes) hole.points = shifted(hole.points, dx, dy);
  }
  return moved;
}

Ring mapped(const Ring &ring, const std::function<Point(const Point &)> &map) {
  Ring out;
  out.reserve(ring.size());
  for (const auto &p : ring) out.push_back(map(p));
  return out;
}

std::function<Point(const Point &)> pointMap(const std::string &kind) {
  if (kind == "flipH") return [](const Point &p) { return Point{-p.x, p.y}; };
  if (kind == "flipV") return [](const Point &p) { return Point{p.x, -p.y}; };
  if (kind == "rot") return [](const Point &p) { return Point{p.y, -p.x}; };
  return nullptr;
}

bool sameOutline(const Ring &a, const Ring &b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > SAME_COORD_M || std::abs(a[i].y - b[i].y) > SAME_COORD_M) {
      return false;
    }
  }
  return true;
}

std::string refusalText(const std::vector<Hole> &holes, const std::vector<int> &outside, int id) {
  std::string numbers;
  for (const int i : outside) {
    numbers += (numbers.empty() ? "" : ", ") + holeTitle(holes[static_cast<std::size_t>(i)].label);
  }
  const bool one = outside.size() == 1;
  return std::string("Есть ") + (one ? "вырез, выходящий" : "вырезы, выходящие") +
         " за пределы ската (" + numbers + ")! Изменения формы ската №" + std::to_string(id) +
         " отменены.";
}

} // namespace

MovedSlope moveSlopeToAxes(const Ring &points, const std::optional<std::vector<Hole>> &holes) {
  const auto box = Box::of(points);
  if (!box) return {points, holes};
  if (std::abs(box->minX) <= ON_AXIS_M && std::abs(box->minY) <= ON_AXIS_M) return {points, holes};
  return shiftSlope(points, holes, -box->minX, -box->minY);
}

Skat transformPolygon(const Skat &skat, const std::string &kind) {
  const auto map = pointMap(kind);
  if (!map) return skat;
  std::optional<std::vector<Hole>> holes = skat.holes;
  if (holes) {
    for (auto &hole : *holes) hole.points = mapped(hole.points, map);
  }
  auto moved = moveSlopeToAxes(mapped(skat.points, map), holes);
  Skat out = skat;
  out.points = std::move(moved.points);
  out.holes = std::move(moved.holes);
  return out;
}

ContourCommit commitContour(const Ring &contour, const std::optional<std::vector<Hole>> &holes,
                            const std::optional<Ring> &outline, int id) {
  auto moved = moveSlopeToAxes(removeCollinearPoints(contour), holes);
  ContourCommit commit{std::move(moved.points), std::move(moved.holes), false, true, ""};
  commit.degenerate = isDegenerateRing(commit.points);
  if (outline) commit.changed = !sameOutline(*outline, commit.points);
  const auto outside = editHoleProblems(commit.points, true, commit.holes);
  if (!outside.empty()) commit.refusal = refusalText(*commit.holes, outside, id);
  return commit;
}

void to_json(Json &json, const MovedSlope &moved) {
  json = Json{{"points", moved.points}, {"holes", nullptr}};
  if (moved.holes) json["holes"] = *moved.holes;
}

void to_json(Json &json, const ContourCommit &commit) {
  json = Json{{"points", commit.points},
              {"holes", nullptr},
              {"degenerate", commit.degenerate},
              {"changed", commit.changed},
              {"refusal", commit.refusal}};
  if (commit.holes) json["holes"] = *commit.holes;
}

} // namespace tarvex
