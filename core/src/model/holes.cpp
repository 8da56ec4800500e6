#include "tarvex/model/holes.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_measure.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr std::size_t minRingPoints = 3;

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

std::vector<Hole> normalizeHoles(const Json &raw) {
  return normalizeHolesWith(raw, unchanged);
}

std::vector<Hole> normalizeHolesWith(const Json &raw, Ring (*clean)(const Ring &)) {
  std::vector<Hole> kept;
  if (!raw.is_array()) return kept;
  for (const auto &item : raw) {
    const Json *entries = ringOf(item);
    if (!entries || entries->size() < minRingPoints) continue;
    Ring ring = clean(usablePoints(*entries));
    if (isDegenerateRing(ring)) continue;
    // A file may hold more openings than there are letters: such an opening keeps the
    // last letter rather than being lost.
    auto label = storedLabel(item);
    if (!label) label = nextHoleLabel(kept).value_or("z");
    kept.push_back({std::move(*label), std::move(ring)});
  }
  return kept;
}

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
    if (entries && entries->size() >= minRingPoints) rings.push_back(entries->get<Ring>());
  }
  return rings;
}

} // namespace tarvex
