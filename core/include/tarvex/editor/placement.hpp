#pragma once
// Where a vertex of the editor's contour lands: the axis snap of the pending edge, the
// alignment with vertices it is level or plumb with, the first-quadrant clamp and the
// typed edge length. All in metres.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

inline constexpr double AXIS_SNAP_TOL = 0.05;    // m: level, plumb, axis-parallel
inline constexpr double MAX_EDGE_LENGTH_M = 100; // longest typed edge

// The edge from a reference vertex to the cursor held parallel to an axis: axis "x"
// (horizontal: `coord` "y" frozen at `value`) or "y" (vertical: "x" frozen).
struct AxisFix {
  std::string axis;
  std::string coord;
  double value = 0;
};
std::optional<AxisFix> axisFixFromRef(const Point &ref, const Point &cursor);

// kind "last" or "first" with `axis`; kind "both" with `lastAxis` and `firstAxis`.
struct AxisSnap {
  std::string kind;
  Point point;
  std::string axis;
  std::string lastAxis;
  std::string firstAxis;
};
// Only while the contour is open and has a vertex.
std::optional<AxisSnap> computeAxisSnap(const Ring &points, bool closed, const Point &cursor);

// `point` is level with `other` (axis "x": same y) or plumb with it (axis "y": same x).
struct Alignment {
  std::string axis;
  Point other;
};
// In contour order; a vertex may give both; excluded indices and a vertex on the point
// itself give none.
std::vector<Alignment> computeVertexAlignments(const Ring &points, const Point &point,
                                               const std::vector<int> &exclude);
// The point moved onto its alignments; the last matching vertex of each axis decides.
Point applyVertexAlignment(const Ring &points, const Point &point, const std::vector<int> &exclude);

Point clampFirstQuadrant(const Point &p);

// Where a click would put the next vertex: the axis snap, then alignment against every
// vertex but the first and the last, then the clamp.
Point pendingTarget(const Ring &points, bool closed, const Point &cursor);

// The released vertex's place: the first plumb and the first level vertex in contour
// order decide, then the clamp.
Point snapDraggedVertexToAlignment(const Ring &points, int idx);

// The typed text read as a length ("," read as "."): valid when finite, above 0 and at
// most MAX_EDGE_LENGTH_M.
struct TypedLength {
  double length = 0;
  bool valid = false;
  bool tooLong = false;
};
TypedLength typedLength(const std::string &text);

// The vertex Enter places: from the last vertex towards `target` at the typed length,
// clamped. Nothing for an invalid length or when target lies on the last vertex.
std::optional<Point> typedLengthVertex(const Ring &points, const Point &target,
                                       const std::string &text);

void to_json(Json &json, const AxisFix &fix);
void to_json(Json &json, const AxisSnap &snap);
void to_json(Json &json, const Alignment &alignment);
void to_json(Json &json, const TypedLength &typed);

} // namespace tarvex
