#pragma once
// Slopes, openings and ring geometry.
#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/names.hpp"
#include "tarvex/model/point.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/model/skat.hpp"
