#pragma once
// The values that fill a material record: the common ones, then the group's extras, then
// the record's own.
#include "tarvex/json.hpp"
#include "tarvex/material/material.hpp"

#include <string>

namespace tarvex {

extern const Json COMMON_DEFAULTS;
// Group key -> the fields added to or replaced over the common defaults.
extern const Json GROUP_EXTRA_DEFAULTS;

// The record with every field it lacks taken from the group's defaults; its own values
// win. An unknown group key takes the common defaults alone.
Material withMaterialDefaults(const std::string &groupKey, const Material &own);

} // namespace tarvex
