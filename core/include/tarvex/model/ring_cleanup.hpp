#pragma once
// Cleaning of outlines read from files or drawn by hand. Nothing here changes its argument.
#include "tarvex/model/point.hpp"

#include <optional>

namespace tarvex {

// A copy without points within 1e-6 m of the point taken before them, and without
// trailing points that repeat the first (a file's ring may end on its first point).
Ring dropDuplicatePoints(const Ring &points);

// A copy without vertices within tol (0.001 m when not given) of the segment joining
// their neighbours, a vertex going only while every original point stays within tol of
// the side that then stands for it (a finely drawn curve keeps its shape). Never fewer
// than 3 vertices: a triangle comes back unchanged. A simple ring stays simple: a vertex
// whose going would bring sides within reach of each other stays.
Ring removeCollinearPoints(const Ring &points, std::optional<double> tol = std::nullopt);

} // namespace tarvex
