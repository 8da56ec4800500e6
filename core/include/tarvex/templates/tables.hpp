#pragma once
// The template tables in palette order.
#include "tarvex/templates/template.hpp"

#include <string>
#include <vector>

namespace tarvex {

const std::vector<Template> &TEMPLATES();
const std::vector<Template> &HOLE_TEMPLATES();
const std::vector<TplGroup> &TEMPLATE_GROUPS();

// Nothing for an id that names no template of that table.
const Template *findTemplate(const std::string &id);
const Template *findHoleTemplate(const std::string &id);

} // namespace tarvex
