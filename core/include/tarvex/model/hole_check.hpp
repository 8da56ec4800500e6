#pragma once
// Whether an opening may be cut into its slope.
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Nothing when the ring lies wholly inside the slope and clear of the other openings,
// else the message to show. The other openings are `others` when given (an empty list
// included), else the slope's own; the opening under test must not be among them.
std::optional<std::string>
validateHole(const Ring &ring, const Skat &skat,
             const std::optional<std::vector<Hole>> &others = std::nullopt);

} // namespace tarvex
