#pragma once
// The layout screen's arithmetic: hit tests, label fitting, wave lines, side names, totals.
#include "tarvex/layoutview/edge_names.hpp"
#include "tarvex/layoutview/hit_test.hpp"
#include "tarvex/layoutview/labels.hpp"
#include "tarvex/layoutview/totals.hpp"
