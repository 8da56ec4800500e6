#pragma once
#include "tarvex/json.hpp"

#include <optional>
#include <string>

namespace tarvex {

// One sheet product. The group key travels beside the record, never inside it.
// Numbers are optional because stored records and form values may lack them; a value
// that is present but not a number reads as NaN, so checks can tell it from "missing".
struct Material {
  std::string id;
  std::optional<std::string> factoryId; // factory materials only
  std::optional<std::string> maker;     // own materials only: "gl", "mp" or "other"
  std::string name;
  std::optional<double> fullWidth;
  std::optional<double> usefulWidth;
  std::optional<double> lmax;
  std::optional<double> lmin;
  std::optional<double> overlap;
  std::optional<double> eaveOverhang;
  std::optional<double> rounding;
  std::optional<std::string> direction;
  std::optional<double> waveLength;     // metal tile
  std::optional<double> staggerOffset;  // standing seam, siding
  std::optional<std::string> orientation; // siding: "horizontal" or "vertical"
  Json extra = Json::object(); // fields this version does not know, kept as read
};

void to_json(Json& json, const Material& material);
void from_json(const Json& json, Material& material);

} // namespace tarvex
