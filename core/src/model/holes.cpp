/*
 * Turns stored openings, given as JSON in two shapes, into labelled holes. storedOpenings finds
 * each item's ring, drops unusable points, runs the caller's `clean` over the rest and counts the
 * items it has to reject; lettered then gives a label to each opening that came without a valid
 * one. The holeRings overloads skip all that and only collect rings of at least three points.
 */
#include "tarvex/model/holes.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_measure.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tarvex {
namespace {

constexpr std::size_t minRingPoints = 3;

// A number stored as text, such as "1.5", counts as missing, because is_number() is false for it.
std::optional<double> usableNumber(const Json &point, const char *key) {
  const auto it = point.find(key);
  if (it == point.end() || !it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!isUsableCoordinate(value)) return std::nullopt;
  return value;
}

bool isLabelLetter(char c) {
  return c >= 'a' && c <= 'z';
}

// Accepts one or two lower-case Latin letters, such as "b" or "ab". A lone "a" is refused because
// skatSideName gives the slope's own sides that prefix, and "a1" would name two sides.
bool isOpeningLabel(const std::string &label) {
  if (label.empty() || label.size() > 2 || label == "a") return false;
  return std::all_of(label.begin(), label.end(), isLabelLetter);
}

Ring unchanged(const Ring &ring) {
  return ring;
}

// The ring of an opening: the item itself when it is a bare ring, else its `points`.
const Json *ringOf(const Json &item) {
  if (item.is_array()) return &item;
  if (!item.is_object()) return nullptr;
  const auto it = item.find("points");
  if (it == item.end() || !it->is_array()) return nullptr;
  return &*it;
}

std::optional<std::string> storedLabel(const Json &item) {
  if (!item.is_object()) return std::nullopt;
  const auto it = item.find("label");
  if (it == item.end() || !it->is_string() || !isOpeningLabel(it->get_ref<const std::string &>()))
    return std::nullopt;
  return it->get<std::string>();
}

} // namespace

Ring usablePoints(const Json &entries) {
  Ring ring;
  for (const auto &entry : entries) {
    if (!entry.is_object()) continue;
    const auto x = usableNumber(entry, "x");
    const auto y = usableNumber(entry, "y");
    if (x && y) ring.push_back({*x, *y});
  }
  return ring;
}

// All or nothing: one bad point rejects the whole ring. The array test is needed because iterating
// a JSON object yields its values, so an object of points would otherwise pass, and null, with
// size 0, would pass as an empty ring.
std::optional<Ring> usableRing(const Json &entries) {
  Ring ring = usablePoints(entries);
  if (!entries.is_array() || ring.size() != entries.size()) return std::nullopt;
  return ring;
}

StoredOpenings storedOpenings(const Json &raw, Ring (*clean)(const Ring &)) {
  StoredOpenings read;
  if (!raw.is_array()) return read;
  for (const auto &item : raw) {
    const Json *entries = ringOf(item);
    if (!entries || entries->size() < minRingPoints) {
      ++read.unusable;
      continue;
    }
    Ring usable = usablePoints(*entries);
    // Compared before `clean` runs, so points that `clean` removes on purpose do not mark the
    // opening as having lost any.
    const bool lost = usable.size() != entries->size();
    Ring ring = clean(usable);
    // Tested after cleaning, since dropping points can leave too little of a ring that had enough
    // entries.
    if (isDegenerateRing(ring)) {
      ++read.unusable;
      continue;
    }
    read.openings.push_back({storedLabel(item), std::move(ring), lost});
  }
  return read;
}

// Stored letters are claimed first, so a letter handed out earlier in the list never
// meets the same letter stored later in it.
std::vector<Hole> lettered(const std::vector<StoredOpening> &openings) {
  // For labels none, "b", none the result is "c", "b", "d": "b" is taken from the start, so the
  // first opening moves on to "c" and the last to "d". Stored labels are kept as they are, even
  // when two are equal.
  std::unordered_set<std::string> taken;
  for (const auto &opening : openings)
    if (opening.label) taken.insert(*opening.label);
  std::vector<Hole> holes;
  holes.reserve(openings.size());
  constexpr int letters = static_cast<int>(MAX_HOLES);
  // Only moves forward, as letters are never released during the walk.
  int next = 0;
  for (const auto &opening : openings) {
    if (opening.label) {
      holes.push_back({*opening.label, opening.points});
      continue;
    }
    while (next < letters && taken.contains(holeLetter(next))) ++next;
    // Once the first MAX_HOLES letters are used up, each further unlabelled opening gets "z",
    // repeated if need be.
    std::string letter = next < letters ? holeLetter(next) : "z";
    taken.insert(letter);
    holes.push_back({std::move(letter), opening.points});
  }
  return holes;
}

std::vector<Hole> normalizeHoles(const Json &raw) {
  return normalizeHolesWith(raw, unchanged);
}

std::vector<Hole> normalizeHolesWith(const Json &raw, Ring (*clean)(const Ring &)) {
  return lettered(storedOpenings(raw, clean).openings);
}

// Short rings are skipped, so a position in the result may differ from the hole's position in the
// slope.
std::vector<Ring> holeRings(const Skat &poly) {
  std::vector<Ring> rings;
  if (!poly.holes) return rings;
  for (const auto &hole : *poly.holes)
    if (hole.points.size() >= minRingPoints) rings.push_back(hole.points);
  return rings;
}

std::vector<Ring> holeRings(const Json &poly) {
  std::vector<Ring> rings;
  if (!poly.is_object()) return rings;
  const auto holes = poly.find("holes");
  if (holes == poly.end() || !holes->is_array()) return rings;
  for (const auto &item : *holes) {
    const Json *entries = ringOf(item);
    // Only the number of entries is checked here; the points do not go through usablePoints.
    if (entries && entries->size() >= minRingPoints) rings.push_back(entries->get<Ring>());
  }
  return rings;
}

} // namespace tarvex
