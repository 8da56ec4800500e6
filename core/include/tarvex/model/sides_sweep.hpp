#pragma once
// Whether any two sides of a ring meet, found by sweeping a line across the plane: each
// side is compared only with the sides next to it along the line, so the answer costs
// n log n however the sides lie (a fan of long sides that all pass near one point puts
// every side's box over every other's, which no index of boxes can sort out).
#include "tarvex/model/ring_simplicity.hpp"

namespace tarvex {

// Some two sides meet (see RingSides::meeting). Every coordinate must be a number of at
// most 1e100 in size, so that no orientation overflows.
bool anySidesMeet(const RingSides &sides);

} // namespace tarvex
