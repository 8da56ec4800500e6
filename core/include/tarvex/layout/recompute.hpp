#pragma once
// The sheets of one slope exactly as the layout screen, the bill of materials and the printed
// pages show them: the engine's layout with the user's manual edits laid over it.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

struct BuiltSheets {
  std::vector<Sheet> sheets;
  double waveBase = 0;   // world Y of the eave gridline of the wave grid
  bool tooLarge = false; // the engine's size guard refused the slope; written only when true
};
void to_json(Json &json, const BuiltSheets &built);

// Lays the slope, then drops deleted sheets, moves edited ends, replaces split sheets by
// their halves (lower first) and re-cuts every metal-tile sheet to the wave rules on the
// grid of the untouched layout, so the grid does not drift as sheets are edited. Without
// a slope or a material, and for a slope too large to lay, there are no sheets and the
// wave base stays `prevWaveBase`.
BuiltSheets buildSheets(const std::optional<Skat> &skat, const MaybeMaterial &m,
                        const std::string &groupKey, const SkatState &st, double prevWaveBase);

} // namespace tarvex
