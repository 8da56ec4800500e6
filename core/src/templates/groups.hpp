#pragma once
// Each palette group's templates, with their solvers beside them.
#include "tarvex/templates/template.hpp"

#include <vector>

namespace tarvex::templates {

std::vector<Template> basicTemplates();
std::vector<Template> cornerTemplates();
std::vector<Template> notchTemplates();
std::vector<Template> complexTemplates();
std::vector<Template> holeTemplates();

} // namespace tarvex::templates
