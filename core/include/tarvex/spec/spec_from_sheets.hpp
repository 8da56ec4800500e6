#pragma once
// The bill of materials from the sheets of each calculated slope.
#include "tarvex/layout/engine.hpp"
#include "tarvex/material/material.hpp"
#include "tarvex/model/skat.hpp"
#include "tarvex/spec/spec_data.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace tarvex {

// What the layout of one calculated slope contributes.
struct SlopeSheets {
  std::vector<Sheet> sheets;
  std::optional<double> eave; // the slope's own eave overhang, when set
  bool tooLarge = false;      // the size guard refused the slope: it is listed as not laid
};

// laid gives the sheets of a calculated slope and nothing for a slope without a layout;
// it is asked only when there is a material.
using LaySlope = std::function<std::optional<SlopeSheets>(const Skat &)>;

SpecData specFromSheets(const std::vector<Skat> &polygons, const std::optional<Material> &material,
                        const LaySlope &laid);

} // namespace tarvex
