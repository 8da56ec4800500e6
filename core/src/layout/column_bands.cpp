#include "tarvex/layout/column_bands.hpp"

#include "tarvex/numeric.hpp"

#include <algorithm>
#include <limits>

namespace tarvex {
namespace {

constexpr double lapTolerance = 1e-3; // LAP_TOL

struct Extent {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
};

Extent uExtent(const LocalRing &ring) {
  Extent extent;
  for (const auto &p : ring) {
    extent.lo = std::min(extent.lo, p.u);
    extent.hi = std::max(extent.hi, p.u);
  }
  return extent;
}

// The grid of column edges passes through uMin + offsetU; the first column starts at
// or just before the slope's near edge.
double firstColumnStart(double uMin, const ColumnGrid &grid) {
  double uStart = uMin + jsRem(grid.offsetU, grid.usefulWidth);
  while (uStart > uMin + 1e-9) uStart -= grid.usefulWidth;
  return uStart;
}

// A column's height is decided by the slope under its useful width, since the next
// column covers the side lap with its own body. That holds only when the next column
// will be laid; otherwise the side lap is all that covers the slope there.
double measureEnd(double uLo, double uHi, double uMax, double usefulWidth) {
  const bool nextLaid = uLo + usefulWidth < uMax - 1e-9 && uMax > uHi + lapTolerance;
  return nextLaid ? uLo + usefulWidth : uHi;
}

} // namespace

std::optional<std::vector<ColumnBand>> columnBands(const LocalRing &outline, const ColumnGrid &grid,
                                                   std::size_t maxColumns) {
  const Extent slope = uExtent(outline);
  const double uStart = firstColumnStart(slope.lo, grid);
  if (!((slope.hi - uStart) / grid.usefulWidth <= static_cast<double>(maxColumns)))
    return std::nullopt;
  double coveredUntil = -std::numeric_limits<double>::infinity();
  std::vector<ColumnBand> bands;
  for (int i = 0; uStart + i * grid.usefulWidth < slope.hi - 1e-9; ++i) {
    const double uLo = uStart + i * grid.usefulWidth;
    const double uHi = uLo + grid.fullWidth;
    // An outline is one closed line, so it meets every u between its extremes: a band
    // meets it unless it ends before the outline starts, and reaches up to the outline's
    // far end or its own. Clipping the outline to each band cost a pass over every vertex.
    if (slope.lo > uHi + 1e-9) continue;
    const double reach = slope.hi <= uHi + 1e-9 ? slope.hi : uHi;
    // A column that would only hook the slope with the previous column's side lap.
    if (reach <= coveredUntil + lapTolerance) continue;
    coveredUntil = std::max(coveredUntil, uHi);
    bands.push_back({i, uLo, uHi, measureEnd(uLo, uHi, slope.hi, grid.usefulWidth)});
  }
  return bands;
}

} // namespace tarvex
