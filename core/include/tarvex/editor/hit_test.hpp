#pragma once
// What the cursor is on: a vertex or a side of the editor's contour, in screen pixels of
// the given view.
#include "tarvex/editor/view.hpp"
#include "tarvex/model/point.hpp"

namespace tarvex {

inline constexpr double VERTEX_HIT_PX = 10;
inline constexpr double EDGE_HIT_PX = 7;

// The vertex within VERTEX_HIT_PX, searched from the last one down; -1 when none.
int findVertexNear(const Ring &points, const View &view, double sx, double sy);

// The lowest side i (vertex i to i + 1; the closing side only when closed) within
// EDGE_HIT_PX; -1 when none or with fewer than three vertices.
int findEdgeNear(const Ring &points, bool closed, const View &view, double sx, double sy);

// The closed contour opened at side i: its end vertex becomes the first, its start vertex
// the last.
Ring reopenAtSide(const Ring &points, int side);

} // namespace tarvex
