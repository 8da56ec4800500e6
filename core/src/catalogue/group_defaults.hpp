#pragma once
// The one place where the catalogue reaches the material defaults.
#include "tarvex/material/material.hpp"

#include <string_view>

namespace tarvex {

// The values in force for a new record of the group: the common defaults, then the group's.
Material groupDefaults(std::string_view group);

} // namespace tarvex
