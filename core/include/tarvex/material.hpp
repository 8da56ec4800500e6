#pragma once
// Material records, groups, defaults and validation.
#include "tarvex/material/defaults.hpp"
#include "tarvex/material/groups.hpp"
#include "tarvex/material/material.hpp"
#include "tarvex/material/validate.hpp"
