#pragma once
// Openings as files carry them, and as the layout engine takes them.
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The most openings a slope may hold: one for each opening letter.
inline constexpr std::size_t MAX_HOLES = 50;

// An opening as a file gives it, before its letter is settled: the stored label when it
// is an opening letter.
struct StoredOpening {
  std::optional<std::string> label;
  Ring points;
  bool lostVertices = false; // read without its entries that are no usable point
};

// The usable openings of a file in order (see normalizeHoles), each ring passed through
// `clean` before the degenerate test, and what the reading passed over, so that a reader
// can say it: an opening is never dropped or changed without a word.
struct StoredOpenings {
  std::vector<StoredOpening> openings;
  int unusable = 0; // entries that give no ring of 3 usable points, or one of no area
};
StoredOpenings storedOpenings(const Json &raw, Ring (*clean)(const Ring &));

// The openings with their letters: a stored letter is kept; an opening without one gets
// the first letter that no opening of the list holds, so no two share one. Beyond the
// last free letter an opening keeps "z" rather than being lost.
std::vector<Hole> lettered(const std::vector<StoredOpening> &openings);

// Openings read from a file: bare rings (the plug-in's form) or records with `label` and
// `points`. Only points whose `x` and `y` are numbers within MAX_FILE_COORDINATE are kept
// (nothing else of them); an opening whose ring is then degenerate is dropped. A label is
// kept only when it is one or two small Latin letters other than "a" (labels reach the
// drawings and the page's markup); else the opening gets a letter that no other opening
// of the list holds. Anything that is not an array gives no openings.
std::vector<Hole> normalizeHoles(const Json &raw);

// As above, each ring passed through `clean` before the degenerate test.
std::vector<Hole> normalizeHolesWith(const Json &raw, Ring (*clean)(const Ring &));

// The points of a ring read from a file whose `x` and `y` are usable numbers.
Ring usablePoints(const Json &entries);
// The whole ring when every entry is a point with usable `x` and `y`; nothing otherwise
// (a ring that loses a vertex is another shape).
std::optional<Ring> usableRing(const Json &entries);

// The rings of the slope's openings that have at least 3 points.
std::vector<Ring> holeRings(const Skat &poly);
// As above for a slope as the page holds it: null gives none, and an opening may be a
// record with `points` or a bare ring.
std::vector<Ring> holeRings(const Json &poly);

} // namespace tarvex
