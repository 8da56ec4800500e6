/*
 * Works out where the next or the dragged vertex of an outline lands. pendingTarget first snaps
 * the cursor to the horizontal and vertical lines through the last and first vertices, then to
 * those of the other vertices. typedLengthVertex instead keeps only the direction from the last
 * vertex to a target and takes the distance from typed text. An axis of "x" means the line runs
 * along x, so it is y that gets fixed. The resulting vertices are clamped to x and y of at least
 * zero as the final step.
 */
#include "tarvex/editor/placement.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarvex {
namespace {

constexpr double SAME_POINT_M = 1e-9;

bool isExcluded(const std::vector<int> &exclude, int index) {
  return std::find(exclude.begin(), exclude.end(), index) != exclude.end();
}

Point withFix(Point p, const AxisFix &fix) {
  (fix.coord == "y" ? p.y : p.x) = fix.value;
  return p;
}

// JavaScript's Number(text) for the entry's grammar: the whole text or nothing.
double parseLength(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  // An empty entry counts as 0, which typedLength then rejects as not positive.
  if (text.empty()) return 0;
  char *end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Unread text at the end spoils the whole entry: "2,5" gives 2.5, but "2,5m" gives NaN.
  return *end == '\0' ? value : std::nan("");
}

} // namespace

std::optional<AxisFix> axisFixFromRef(const Point &ref, const Point &cursor) {
  const double dx = std::abs(cursor.x - ref.x);
  const double dy = std::abs(cursor.y - ref.y);
  if (dx < SAME_POINT_M && dy < SAME_POINT_M) return std::nullopt;
  // Exactly one coordinate must be close. Near the reference on both, the direction is ambiguous
  // and nothing is fixed.
  if (dy < AXIS_SNAP_TOL && dx >= AXIS_SNAP_TOL) return AxisFix{"x", "y", ref.y};
  if (dx < AXIS_SNAP_TOL && dy >= AXIS_SNAP_TOL) return AxisFix{"y", "x", ref.x};
  return std::nullopt;
}

std::optional<AxisSnap> computeAxisSnap(const Ring &points, bool closed, const Point &cursor) {
  if (closed || points.empty()) return std::nullopt;
  const auto lastFix = axisFixFromRef(points.back(), cursor);
  // With a single point the first and last vertex are the same one, so only the last is asked.
  const auto firstFix = points.size() >= 2 ? axisFixFromRef(points.front(), cursor) : std::nullopt;
  // The two fixes hold different coordinates, so neither overwrites the other: y = 3 from the last
  // vertex and x = 0 from the first meet at (0, 3). When both fix the same coordinate, the last
  // vertex wins below.
  if (lastFix && firstFix && lastFix->coord != firstFix->coord) {
    return AxisSnap{"both", withFix(withFix(cursor, *lastFix), *firstFix), "", lastFix->axis,
                    firstFix->axis};
  }
  if (lastFix) return AxisSnap{"last", withFix(cursor, *lastFix), lastFix->axis, "", ""};
  if (firstFix) return AxisSnap{"first", withFix(cursor, *firstFix), firstFix->axis, "", ""};
  return std::nullopt;
}

std::vector<Alignment> computeVertexAlignments(const Ring &points, const Point &point,
                                               const std::vector<int> &exclude) {
  std::vector<Alignment> found;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const Point &v = points[static_cast<std::size_t>(i)];
    if (isExcluded(exclude, i)) continue;
    const double dx = std::abs(point.x - v.x);
    const double dy = std::abs(point.y - v.y);
    // A vertex at the very same place has nothing to align and would only add two useless entries.
    if (dx < SAME_POINT_M && dy < SAME_POINT_M) continue;
    // One vertex can give both entries when the point is close to it on both axes.
    if (dy < AXIS_SNAP_TOL) found.push_back({"x", v});
    if (dx < AXIS_SNAP_TOL) found.push_back({"y", v});
  }
  return found;
}

Point applyVertexAlignment(const Ring &points, const Point &point,
                           const std::vector<int> &exclude) {
  Point moved = point;
  // Later alignments overwrite earlier ones, so on each axis the last matching vertex in the ring
  // wins.
  for (const auto &a : computeVertexAlignments(points, point, exclude)) {
    if (a.axis == "y")
      moved.x = a.other.x;
    else
      moved.y = a.other.y;
  }
  return moved;
}

Point clampFirstQuadrant(const Point &p) {
  return {std::max(0.0, p.x), std::max(0.0, p.y)};
}

Point pendingTarget(const Ring &points, bool closed, const Point &cursor) {
  if (points.empty()) return clampFirstQuadrant(cursor);
  const auto snap = computeAxisSnap(points, closed, cursor);
  const Point snapped = snap ? snap->point : cursor;
  const int last = static_cast<int>(points.size()) - 1;
  // The first and last vertices are excluded because computeAxisSnap has already dealt with them.
  // Clamping comes after both snaps, so neither can leave a negative coordinate.
  return clampFirstQuadrant(applyVertexAlignment(points, snapped, {0, last}));
}

Point snapDraggedVertexToAlignment(const Ring &points, int idx) {
  if (idx < 0 || idx >= static_cast<int>(points.size())) return {};
  Point moved = points[static_cast<std::size_t>(idx)];
  bool xTaken = false;
  bool yTaken = false;
  // The alignments are found once, from the position before any snap. Unlike in
  // applyVertexAlignment, the first match on each axis wins.
  for (const auto &a : computeVertexAlignments(points, moved, {idx})) {
    if (a.axis == "y" && !xTaken) {
      moved.x = a.other.x;
      xTaken = true;
    } else if (a.axis == "x" && !yTaken) {
      moved.y = a.other.y;
      yTaken = true;
    }
  }
  return clampFirstQuadrant(moved);
}

TypedLength typedLength(const std::string &text) {
  const double length = parseLength(text);
  // NaN and infinity are neither valid nor too long; only a finite number above the limit is
  // reported as too long.
  const bool finite = std::isfinite(length);
  return {length, finite && length > 0 && length <= MAX_EDGE_LENGTH_M,
          finite && length > MAX_EDGE_LENGTH_M};
}

std::optional<Point> typedLengthVertex(const Ring &points, const Point &target,
                                       const std::string &text) {
  const auto typed = typedLength(text);
  if (!typed.valid || points.empty()) return std::nullopt;
  const Point &last = points.back();
  const double d = std::hypot(target.x - last.x, target.y - last.y);
  // A target on top of the last vertex gives no direction to measure along.
  if (d < SAME_POINT_M) return std::nullopt;
  // For last (1, 1), target (4, 5) and length 10, d is 5 and k is 2, which gives (7, 9).
  const double k = typed.length / d;
  return clampFirstQuadrant({last.x + (target.x - last.x) * k, last.y + (target.y - last.y) * k});
}

void to_json(Json &json, const AxisFix &fix) {
  json = Json{{"axis", fix.axis}, {"coord", fix.coord}, {"value", fix.value}};
}

void to_json(Json &json, const AxisSnap &snap) {
  json = Json{{"kind", snap.kind}, {"point", snap.point}};
  // Which keys are written depends on the kind, so a reader must look at "kind" before asking for
  // "axis".
  if (snap.kind == "both") {
    json["lastAxis"] = snap.lastAxis;
    json["firstAxis"] = snap.firstAxis;
  } else {
    json["axis"] = snap.axis;
  }
}

void to_json(Json &json, const Alignment &alignment) {
  json = Json{{"axis", alignment.axis}, {"other", alignment.other}};
}

void to_json(Json &json, const TypedLength &typed) {
  json = Json{{"length", typed.length}, {"valid", typed.valid}, {"tooLong", typed.tooLong}};
}

} // namespace tarvex
