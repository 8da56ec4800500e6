#pragma once
// Slope and opening templates: the tables, their solvers' checks, the placement of an
// opening and the pictures drawn from the same tables.
#include "tarvex/templates/build.hpp"
#include "tarvex/templates/hole_place.hpp"
#include "tarvex/templates/shared.hpp"
#include "tarvex/templates/svg.hpp"
#include "tarvex/templates/tables.hpp"
#include "tarvex/templates/template.hpp"
