#pragma once
// The four material groups, their limits and their laying directions.
#include "tarvex/json.hpp"

namespace tarvex {

// Group key -> {"label"}, in the order of the wizard's tiles.
extern const Json GROUPS;

// Group key -> limits; only metal tile has one, "overlapMin" (a shorter lap would put
// the lower sheet's top edge on a wave crest, where a sheet cannot be cut).
extern const Json GROUP_LIMITS;

// "default" and "siding": lists of {"value", "label"}; a group without its own list
// takes the default one.
extern const Json DIRECTION_OPTIONS;

} // namespace tarvex
