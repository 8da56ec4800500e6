#include "tarvex/project/exchange.hpp"

#include "tarvex/model/holes.hpp"
#include "tarvex/model/openings_read.hpp"
#include "tarvex/model/outlines_read.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/numeric_format.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvex {
namespace {

const Json noOpenings;

const Json *polygonsOf(const Json &value) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find("polygons");
  return it != value.end() && it->is_array() ? &*it : nullptr;
}

Ring cleanRing(const Ring &ring) {
  return removeCollinearPoints(dropDuplicatePoints(ring));
}

// One incoming entry into the list: added with its openings, or the reason it is left out.
// An outline with a vertex that is not a usable point is left out whole, as the project
// reader leaves it out: without that vertex it would be another shape.
std::optional<OutlineFault> addSlope(const Json &entry, int id, IncomingSlopes &incoming) {
  const Json *points = outlinePoints(entry);
  if (!points) return OutlineFault::zeroSize;
  const auto usable = usableRing(*points);
  if (!usable) return OutlineFault::unusable;
  Ring ring = cleanRing(*usable);
  if (const auto fault = outlineFault(ring)) return fault;
  const auto holes = entry.find("holes");
  auto openings =
      readOpenings(holes == entry.end() ? noOpenings : *holes, IndexedRing(ring), cleanRing);
  incoming.leftOut.count(openings);
  Skat skat{id, std::move(ring), std::string(PALETTE[(id - 1) % PALETTE.size()]), std::nullopt};
  if (!openings.holes.empty()) skat.holes = std::move(openings.holes);
  incoming.slopes.push_back(std::move(skat));
  return std::nullopt;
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

// Member by member: a braced list would copy the slopes' rings once more.
void to_json(Json &json, const IncomingSlopes &incoming) {
  json = objectWithRoom(9);
  json["slopes"] = incoming.slopes;
  json["skipped"] = incoming.skipped;
  putCounts(json, incoming.leftOut);
}

IncomingSlopes polysFromIncoming(const Json &list, int firstId, int room) {
  IncomingSlopes incoming;
  if (!list.is_array()) return incoming;
  const std::size_t considered = std::min(list.size(), static_cast<std::size_t>(std::max(room, 0)));
  incoming.skipped = static_cast<int>(list.size() - considered);
  for (std::size_t i = 0; i < considered; ++i) {
    const int id = firstId + static_cast<int>(incoming.slopes.size());
    if (const auto fault = addSlope(list[i], id, incoming)) incoming.leftOut.count(*fault);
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
