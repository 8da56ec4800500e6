#pragma once
// The checks every template's figure passes before it becomes an outline.
#include "tarvex/templates/template.hpp"

#include <string>

namespace tarvex {

// The longest side a template may produce, as the editor accepts it.
inline constexpr double MAX_EDGE_LENGTH_M = 100;

// Runs the solver, seats the figure on the axes and refuses a figure with a missing or
// endless coordinate, a side under 0.01 m or over 100 m, crossing or touching sides,
// a clockwise turn or an area under 0.01 m², in this order.
TplBuild buildTemplate(const Template &tpl, const std::string &modeId, const TplValues &v);

// The same for a slope or an opening template found by its id.
TplBuild buildTemplateById(const std::string &id, const std::string &modeId, const TplValues &v);

// Two sides that share no vertex cross or touch (1e-9 m² on the orientation values).
bool templateSelfIntersects(const Ring &pts);

} // namespace tarvex
