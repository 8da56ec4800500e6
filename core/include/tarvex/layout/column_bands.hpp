#pragma once
// The columns of a slope: positions on a grid of the useful width, each as wide as a
// sheet, keeping those that really meet the slope.
#include "tarvex/layout/uv_frame.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace tarvex {

struct ColumnBand {
  int index = 0; // position on the grid, skipped positions counted
  double uLo = 0;
  double uHi = 0;       // uLo + the full width
  double measureHi = 0; // how far the column's height is measured
};

struct ColumnGrid {
  double usefulWidth = 0;
  double fullWidth = 0;
  double offsetU = 0; // phase of the grid from the whole-layout shift
};

// The bands that meet the outline with more than the previous column's side lap;
// nothing when the grid across the outline holds more than maxColumns positions.
std::optional<std::vector<ColumnBand>> columnBands(const LocalRing &outline, const ColumnGrid &grid,
                                                   std::size_t maxColumns);

} // namespace tarvex
