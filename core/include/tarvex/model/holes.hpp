#pragma once
// Openings as files carry them, and as the layout engine takes them.
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <vector>

namespace tarvex {

// Openings read from a file: bare rings (the plug-in's form) or records with `label` and
// `points`. Only points with finite `x` and `y` are kept (nothing else of them); an
// opening whose ring is then degenerate is dropped; a missing label gets the next free
// letter. Anything that is not an array gives no openings.
std::vector<Hole> normalizeHoles(const Json &raw);

// The rings of the slope's openings that have at least 3 points.
std::vector<Ring> holeRings(const Skat &poly);
// As above for a slope as the page holds it: null gives none, and an opening may be a
// record with `points` or a bare ring.
std::vector<Ring> holeRings(const Json &poly);

} // namespace tarvex
