/*
 * Constant JSON tables keyed by material group: display labels, numeric limits and choices of
 * laying direction.
 */
#include "tarvex/material/groups.hpp"

namespace tarvex {

const Json GROUPS = {
    {"profnastil", {{"label", "Профнастил"}}},
    {"metallocherepitsa", {{"label", "Металлочерепица"}}},
    {"falts", {{"label", "Фальцевая кровля"}}},
    {"siding", {{"label", "Сайдинг"}}},
};

// Only groups with a limit have an entry; checkSmallestLap in validate.cpp lets a group with no
// entry, or no "overlapMin", pass.
const Json GROUP_LIMITS = {
    {"metallocherepitsa", {{"overlapMin", 0.1}}},
};

const Json DIRECTION_OPTIONS = {
    {"default",
     {{{"value", "left_to_right"}, {"label", "Слева направо"}},
      {{"value", "right_to_left"}, {"label", "Справа налево"}}}},
    {"siding",
     {{{"value", "bottom_to_top"}, {"label", "Снизу вверх (вертикально — слева направо)"}},
      {{"value", "top_to_bottom"}, {"label", "Сверху вниз (вертикально — справа налево)"}}}},
};

} // namespace tarvex
