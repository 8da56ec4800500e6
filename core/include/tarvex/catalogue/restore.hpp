#pragma once
// Giving back one maker's factory materials in one group.
#include "tarvex/json.hpp"

#include <string>

namespace tarvex {

// The catalogue with that group rebuilt: factory materials by maker (the restored maker's
// fresh, in factory order; the others' as they are), then the own materials as they are.
Json restoreFactoryGroup(const Json &catalog, const std::string &group, const std::string &maker);

} // namespace tarvex
