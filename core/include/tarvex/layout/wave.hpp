#pragma once
// Metal tile is pressed in steps of one wave: a sheet starts on a gridline of the wave
// grid and is never cut on the crest just above one.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace tarvex {

inline constexpr double WAVE_MIN_CUT = 0.1; // height of the crest band above every gridline

// Whether an upper edge at `top` may be cut: on a gridline of the grid from `base`, or at
// least WAVE_MIN_CUT above the gridline below it.
bool clearOfCrest(double top, double base, double wave);

// The sheet re-cut to the wave rules on the grid from `waveBase`; unchanged without a wave
// or without corners.
Sheet snapSheetToWave(const Sheet &sheet, const MaybeMaterial &m, const std::string &groupKey,
                      const SkatState &st, double waveBase);

// The same for a sheet whose lower end an edit moved down: past the longest sheet it is cut
// back at that end, by whole waves, so the sheet stays over the slope where it was laid
// rather than hanging off the eave with the top of its column left bare.
Sheet snapLoweredSheetToWave(const Sheet &sheet, const MaybeMaterial &m,
                             const std::string &groupKey, const SkatState &st, double waveBase);

// The heights of the wave lines drawn on a sheet from `sheet.lo` to `sheet.hi`: every
// gridline strictly inside it, stepped from the shared eave gridline `base` so the lines
// stay level across sheets, and only those within `within` (a part of the sheet on screen).
// Nullopt when there would be more than `limit`.
struct Span {
  double lo = 0, hi = 0;
};
std::optional<std::vector<double>> waveLinesWithin(Span sheet, Span within, double base,
                                                   double wave, std::size_t limit);

} // namespace tarvex
