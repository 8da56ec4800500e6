#include "tarvex/project/exchange.hpp"

#include "tarvex/model/holes.hpp"
#include "tarvex/model/openings_read.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/numeric_format.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvex {
namespace {

constexpr std::size_t minRingPoints = 3;
const Json noOpenings;

const Json *polygonsOf(const Json &value) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find("polygons");
  return it != value.end() && it->is_array() ? &*it : nullptr;
}

Ring cleanRing(const Ring &ring) {
  return removeCollinearPoints(dropDuplicatePoints(ring));
}

enum class Outcome { added, zeroSize, unusable, selfCrossing };

// One incoming entry into the list: added with its openings, or counted as dropped. An
// outline with a vertex that is not a usable point is dropped whole, as the project
// reader drops it: without that vertex it would be another shape.
Outcome addSlope(const Json &entry, int id, IncomingSlopes &incoming) {
  if (!entry.is_object()) return Outcome::zeroSize;
  const auto points = entry.find("points");
  if (points == entry.end() || !points->is_array() || points->size() < minRingPoints)
    return Outcome::zeroSize;
  const auto usable = usableRing(*points);
  if (!usable) return Outcome::unusable;
  Ring ring = cleanRing(*usable);
  if (isDegenerateRing(ring)) return Outcome::zeroSize;
  if (!isSimpleRing(ring)) return Outcome::selfCrossing;
  const auto holes = entry.find("holes");
  auto openings =
      readOpenings(holes == entry.end() ? noOpenings : *holes, IndexedRing(ring), cleanRing);
  incoming.openingsLeftOut += openings.leftOut + openings.overLimit;
  Skat skat{id, std::move(ring), std::string(PALETTE[(id - 1) % PALETTE.size()]), std::nullopt};
  if (!openings.holes.empty()) skat.holes = std::move(openings.holes);
  incoming.slopes.push_back(std::move(skat));
  return Outcome::added;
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
  json = objectWithRoom(6);
  json["slopes"] = incoming.slopes;
  json["zeroSize"] = incoming.zeroSize;
  json["unusable"] = incoming.unusable;
  json["selfCrossing"] = incoming.selfCrossing;
  json["skipped"] = incoming.skipped;
  json["openingsLeftOut"] = incoming.openingsLeftOut;
}

IncomingSlopes polysFromIncoming(const Json &list, int firstId, int room) {
  IncomingSlopes incoming;
  if (!list.is_array()) return incoming;
  const std::size_t considered = std::min(list.size(), static_cast<std::size_t>(std::max(room, 0)));
  incoming.skipped = static_cast<int>(list.size() - considered);
  for (std::size_t i = 0; i < considered; ++i) {
    const int id = firstId + static_cast<int>(incoming.slopes.size());
    const Outcome outcome = addSlope(list[i], id, incoming);
    if (outcome == Outcome::zeroSize) ++incoming.zeroSize;
    if (outcome == Outcome::unusable) ++incoming.unusable;
    if (outcome == Outcome::selfCrossing) ++incoming.selfCrossing;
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
