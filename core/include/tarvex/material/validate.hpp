#pragma once
#include "tarvex/material/material.hpp"

#include <optional>
#include <string>

namespace tarvex {

// Nothing when the material can be laid, else the message of the first rule it breaks.
// A missing number (or one that is not a number) counts as 0, except for the widths,
// which must be numbers above 0; past the rules that read it so, a number that is present
// must be finite.
std::optional<std::string> validateMaterial(const std::string &group, const Material &m);

} // namespace tarvex
