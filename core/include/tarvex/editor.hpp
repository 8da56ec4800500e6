#pragma once
// The slope editor's arithmetic: the canvas view, vertex placement, hit tests, live
// checks, outline moves, labels, card pictures and the list's words.
#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/editor/fill_mask.hpp"
#include "tarvex/editor/hit_test.hpp"
#include "tarvex/editor/labels.hpp"
#include "tarvex/editor/list_text.hpp"
#include "tarvex/editor/placement.hpp"
#include "tarvex/editor/slope_moves.hpp"
#include "tarvex/editor/thumbnail.hpp"
#include "tarvex/editor/view.hpp"
