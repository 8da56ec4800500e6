/*
 * Completes a material's own settings with defaults for its group. The common table is overlaid
 * with the group's extras, and the result fills just the fields the material leaves empty.
 */
#include "tarvex/material/defaults.hpp"

namespace tarvex {

const Json COMMON_DEFAULTS = {
    {"fullWidth", 1.18}, {"usefulWidth", 1.1},   {"lmax", 8.0},      {"lmin", 0.5},
    {"overlap", 0.15},   {"eaveOverhang", 0.05}, {"rounding", 0.05}, {"direction", "left_to_right"},
};

// Entries here win over the common ones: siding gets lmax 6.0 instead of 8.0, while its lmin stays
// 0.5.
const Json GROUP_EXTRA_DEFAULTS = {
    {"profnastil", Json::object()},
    {"metallocherepitsa", {{"waveLength", 0.35}}},
    {"falts", {{"staggerOffset", 0.4}}},
    {"siding",
     {{"direction", "bottom_to_top"},
      {"lmax", 6.0},
      {"overlap", 0.0},
      {"fullWidth", 0.2},
      {"usefulWidth", 0.176},
      {"orientation", "horizontal"},
      {"staggerOffset", 0.0}}},
};

namespace {

// A group key that is not in the table gets the common defaults alone.
Material groupDefaults(const std::string &groupKey) {
  Json merged = COMMON_DEFAULTS;
  const auto extras = GROUP_EXTRA_DEFAULTS.find(groupKey);
  if (extras != GROUP_EXTRA_DEFAULTS.end()) merged.update(*extras);
  return merged.get<Material>();
}

// Tests for presence, not value: an overlap explicitly set to 0 is kept and not replaced by 0.15.
template <typename T> void fill(std::optional<T> &field, const std::optional<T> &fallback) {
  if (!field) field = fallback;
}

} // namespace

Material withMaterialDefaults(const std::string &groupKey, const Material &own) {
  const Material defaults = groupDefaults(groupKey);
  Material out = own;
  fill(out.fullWidth, defaults.fullWidth);
  fill(out.usefulWidth, defaults.usefulWidth);
  fill(out.lmax, defaults.lmax);
  fill(out.lmin, defaults.lmin);
  fill(out.overlap, defaults.overlap);
  fill(out.eaveOverhang, defaults.eaveOverhang);
  fill(out.rounding, defaults.rounding);
  fill(out.direction, defaults.direction);
  fill(out.waveLength, defaults.waveLength);
  fill(out.staggerOffset, defaults.staggerOffset);
  fill(out.orientation, defaults.orientation);
  return out;
}

} // namespace tarvex
