#pragma once
// The bill of materials of the set on screen, every calculated slope laid exactly as the
// layout screen lays it, manual edits included.
#include "tarvex/json.hpp"
#include "tarvex/layout/skat_state.hpp"
#include "tarvex/material/material.hpp"
#include "tarvex/model/skat.hpp"
#include "tarvex/spec/spec_data.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The set as the page holds it; layoutState is keyed by slope id.
struct SpecInput {
  std::vector<Skat> polygons;
  std::optional<Material> material;
  std::string groupKey;
  std::vector<int> computed;
  std::map<int, SkatState> layoutState;
};

void from_json(const Json &json, SpecInput &input);

SpecData buildSpecData(const SpecInput &input);

} // namespace tarvex
