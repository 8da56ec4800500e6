#pragma once
// The material catalogue: the makers' factory tables, their versioned installation and the
// restore of one maker's factory materials.
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/catalogue/factory_tables.hpp"
#include "tarvex/catalogue/installation.hpp"
#include "tarvex/catalogue/makers.hpp"
#include "tarvex/catalogue/restore.hpp"
