#pragma once
// The boxes by which sides and rings are looked up: a little wider than their points, so
// that rounding in the exact tests of what meets them can never reach past them.
#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/point.hpp"

namespace tarvex {

// The side from a to b; a side with an end that is not a number meets nothing.
Box sideBox(const Point &a, const Point &b);

// The whole ring; a ring with a point that is not a number meets everything, as its other
// points may still lie anywhere.
Box ringBox(const Ring &ring);

// Whether every coordinate of the box is finite.
bool isFinite(const Box &box);

} // namespace tarvex
