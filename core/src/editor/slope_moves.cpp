/*
 * Flips, turns and settles slope outlines together with their holes, and judges an edited contour
 * before it is stored. Each path ends in settleOnAxes, whose fault, if any, is turned into a
 * Russian message. On a fault transformPolygon hands back the original geometry with a refusal,
 * whereas commitContour returns the settled geometry along with flags and texts for the caller to
 * act on. The inputs are never changed.
 */
#include "tarvex/editor/slope_moves.hpp"

#include "tarvex/editor/axes_shift.hpp"
#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/store_gate.hpp"

#include <cmath>
#include <functional>

namespace tarvex {
namespace {

// Absorbs the rounding that a move of the coordinates can leave behind.
constexpr double SAME_COORD_M = 1e-9;

Ring mapped(const Ring &ring, const std::function<Point(const Point &)> &map) {
  Ring out;
  out.reserve(ring.size());
  for (const auto &p : ring) out.push_back(map(p));
  return out;
}

std::function<Point(const Point &)> pointMap(const std::string &kind) {
  if (kind == "flipH") return [](const Point &p) { return Point{-p.x, p.y}; };
  if (kind == "flipV") return [](const Point &p) { return Point{p.x, -p.y}; };
  // A quarter turn clockwise with y up: (0, 1) goes to (1, 0), and (1, 0) to (0, -1).
  if (kind == "rot") return [](const Point &p) { return Point{p.y, -p.x}; };
  // An unknown kind gives an empty function, which callers must test before calling.
  return nullptr;
}

// Vertices are compared index by index, so the same shape starting from another vertex counts as
// different.
bool sameOutline(const Ring &a, const Ring &b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > SAME_COORD_M || std::abs(a[i].y - b[i].y) > SAME_COORD_M) {
      return false;
    }
  }
  return true;
}

// The values in outside are indices into holes and must be in range; they also decide between the
// singular and plural wording.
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

// Why a slope is not stored, naming the move onto the axes when the slope was sound
// before it.
std::string faultWords(StoreFault fault, bool soundBefore) {
  return (soundBefore ? "после переноса к осям " : "") + storeFaultText(fault) + ".";
}

std::string unstoredText(StoreFault fault, bool soundBefore, bool edit, int id) {
  const std::string what = edit ? "Изменения формы ската №" + std::to_string(id) + " не сохранены: "
                                : "Скат не сохранён: ";
  return what + faultWords(fault, soundBefore);
}

} // namespace

MovedSlope moveSlopeToAxes(const Ring &points, const std::optional<std::vector<Hole>> &holes) {
  return settleOnAxes(points, holes).moved;
}

TransformedSlope transformPolygon(const Skat &skat, const std::string &kind) {
  const auto map = pointMap(kind);
  // An unknown kind leaves the slope as it is and gives no refusal, so the caller sees an
  // unchanged success.
  if (!map) return {skat.points, skat.holes, ""};
  std::optional<std::vector<Hole>> holes = skat.holes;
  if (holes) {
    // Holes go through the same map as the outline, before the shared move, so they keep their
    // place within it.
    for (auto &hole : *holes) hole.points = mapped(hole.points, map);
  }
  auto settled = settleOnAxes(mapped(skat.points, map), holes);
  // The original points and holes are returned whole, so a failed turn leaves no half-moved
  // geometry.
  if (settled.fault) {
    const char *done = kind == "rot" ? " не повёрнут: " : " не отражён: ";
    // The map itself is exact: only the move back onto the axes can break a ring.
    return {skat.points, skat.holes,
            "Скат №" + std::to_string(skat.id) + done +
                faultWords(*settled.fault, !storeFault(skat.points, skat.holes))};
  }
  return {std::move(settled.moved.points), std::move(settled.moved.holes), ""};
}

ContourCommit commitContour(const Ring &contour, const std::optional<std::vector<Hole>> &holes,
                            const std::optional<Ring> &outline, int id) {
  // Cleaning comes first, so the move, the comparison and the soundness check below all see the
  // reduced ring.
  const Ring cleaned = removeCollinearPoints(contour);
  auto settled = settleOnAxes(cleaned, holes);
  // The commit starts as changed, and without an earlier outline it stays so: a new slope is
  // always a change.
  ContourCommit commit{
      std::move(settled.moved.points), std::move(settled.moved.holes), false, true, "", ""};
  commit.degenerate = isDegenerateRing(commit.points);
  // The comparison uses the settled points, so a shift that the move onto the axes undoes does not
  // count as a change.
  if (outline) commit.changed = !sameOutline(*outline, commit.points);
  const auto outside = editHoleProblems(commit.points, true, commit.holes);
  // Reading commit.holes relies on editHoleProblems reporting indices only when there are holes.
  if (!outside.empty()) commit.refusal = refusalText(*commit.holes, outside, id);
  // A degenerate ring or a refusal takes precedence, so at most one of the two texts is filled.
  // The presence of an outline selects the wording for an edit rather than a new slope.
  if (settled.fault && !commit.degenerate && commit.refusal.empty())
    commit.unstored =
        unstoredText(*settled.fault, !storeFault(cleaned, holes), outline.has_value(), id);
  return commit;
}

void to_json(Json &json, const MovedSlope &moved) {
  // Absent holes are written as null, which keeps them distinct from an empty list.
  json = Json{{"points", moved.points}, {"holes", nullptr}};
  if (moved.holes) json["holes"] = *moved.holes;
}

void to_json(Json &json, const TransformedSlope &moved) {
  json = Json{{"points", moved.points}, {"holes", nullptr}, {"refusal", moved.refusal}};
  if (moved.holes) json["holes"] = *moved.holes;
}

void to_json(Json &json, const ContourCommit &commit) {
  json = Json{{"points", commit.points},         {"holes", nullptr},
              {"degenerate", commit.degenerate}, {"changed", commit.changed},
              {"refusal", commit.refusal},       {"unstored", commit.unstored}};
  if (commit.holes) json["holes"] = *commit.holes;
}

} // namespace tarvex
