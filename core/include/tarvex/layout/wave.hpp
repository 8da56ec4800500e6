#pragma once
// Metal tile is pressed in steps of one wave: a sheet starts on a gridline of the wave
// grid and is never cut on the crest just above one.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"

namespace tarvex {

inline constexpr double WAVE_MIN_CUT = 0.1; // height of the crest band above every gridline

// Whether an upper edge at `top` may be cut: on a gridline of the grid from `base`, or at
// least WAVE_MIN_CUT above the gridline below it.
bool clearOfCrest(double top, double base, double wave);

// The sheet re-cut to the wave rules on the grid from `waveBase`; unchanged without a wave.
Sheet snapSheetToWave(const Sheet &sheet, const MaybeMaterial &m, const std::string &groupKey,
                      const SkatState &st, double waveBase);

} // namespace tarvex
