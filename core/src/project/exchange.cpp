#include "tarvex/project/exchange.hpp"

#include "tarvex/model/holes.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/numeric_format.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvex {
namespace {

constexpr std::size_t minRingPoints = 3;

const Json *polygonsOf(const Json &value) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find("polygons");
  return it != value.end() && it->is_array() ? &*it : nullptr;
}

Ring cleanRing(const Ring &ring) {
  return removeCollinearPoints(dropDuplicatePoints(ring));
}

std::optional<Skat> cleanSlope(const Json &entry, int id) {
  if (!entry.is_object()) return std::nullopt;
  const auto points = entry.find("points");
  if (points == entry.end() || !points->is_array() || points->size() < minRingPoints)
    return std::nullopt;
  Ring ring = cleanRing(usablePoints(*points));
  if (isDegenerateRing(ring)) return std::nullopt;
  Skat skat{id, std::move(ring), std::string(PALETTE[(id - 1) % PALETTE.size()]), std::nullopt};
  const auto holes = entry.find("holes");
  auto openings = normalizeHolesWith(holes == entry.end() ? Json() : *holes, cleanRing);
  if (!openings.empty()) skat.holes = std::move(openings);
  return skat;
}

} // namespace

Json classifyImport(const Json &value) {
  if (value.is_object()) {
    const auto sets = value.find("sets");
    if (sets != value.end() && sets->is_array() &&
        std::any_of(sets->begin(), sets->end(), [](const Json &e) { return polygonsOf(e); })) {
      Json lists = Json::array();
      for (std::size_t i = 0; i < 2; ++i) {
        const Json *list = i < sets->size() ? polygonsOf((*sets)[i]) : nullptr;
        lists.push_back(list ? *list : Json::array());
      }
      return Json{{"sets", std::move(lists)}};
    }
  }
  if (value.is_array()) return Json{{"list", value}};
  if (const Json *list = polygonsOf(value)) return Json{{"list", *list}};
  return nullptr;
}

void to_json(Json &json, const IncomingSlopes &incoming) {
  json = Json{
      {"slopes", incoming.slopes}, {"zeroSize", incoming.zeroSize}, {"skipped", incoming.skipped}};
}

IncomingSlopes polysFromIncoming(const Json &list, int firstId, int room) {
  IncomingSlopes incoming;
  if (!list.is_array()) return incoming;
  const std::size_t considered = std::min(list.size(), static_cast<std::size_t>(std::max(room, 0)));
  incoming.skipped = static_cast<int>(list.size() - considered);
  for (std::size_t i = 0; i < considered; ++i) {
    const int id = firstId + static_cast<int>(incoming.slopes.size());
    if (auto skat = cleanSlope(list[i], id))
      incoming.slopes.push_back(std::move(*skat));
    else
      ++incoming.zeroSize;
  }
  return incoming;
}

std::string skatsWord(double n) {
  const double tens = std::fmod(std::abs(n), 100);
  const double ones = std::fmod(std::abs(n), 10);
  const char *word = "скатов";
  if (ones == 1 && tens != 11)
    word = "скат";
  else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
    word = "ската";
  return jsNumberText(n) + " " + word;
}

} // namespace tarvex
