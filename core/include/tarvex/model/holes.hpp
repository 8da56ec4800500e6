#pragma once
// Openings as files carry them, and as the layout engine takes them.
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <vector>

namespace tarvex {

// Openings read from a file: bare rings (the plug-in's form) or records with `label` and
// `points`. Only points whose `x` and `y` are numbers within MAX_FILE_COORDINATE are kept
// (nothing else of them); an opening whose ring is then degenerate is dropped. A label is
// kept only when it is one or two small Latin letters other than "a" (labels reach the
// drawings and the page's markup); else the opening gets the next free letter. Anything
// that is not an array gives no openings.
std::vector<Hole> normalizeHoles(const Json &raw);

// As above, each ring passed through `clean` before the degenerate test.
std::vector<Hole> normalizeHolesWith(const Json &raw, Ring (*clean)(const Ring &));

// The points of a ring read from a file whose `x` and `y` are usable numbers.
Ring usablePoints(const Json &entries);

// The rings of the slope's openings that have at least 3 points.
std::vector<Ring> holeRings(const Skat &poly);
// As above for a slope as the page holds it: null gives none, and an opening may be a
// record with `points` or a bare ring.
std::vector<Ring> holeRings(const Json &poly);

} // namespace tarvex
