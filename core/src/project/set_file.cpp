#include "tarvex/project/set_file.hpp"

#include "tarvex/js_convert.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/material/groups.hpp"
#include "tarvex/material/validate.hpp"
#include "tarvex/model/holes.hpp"
#include "tarvex/model/openings_read.hpp"
#include "tarvex/model/outlines_read.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace tarvex {
namespace {

constexpr double limitTolerance = 1e-6;
const Json noOpenings;

const Json *member(const Json &object, const char *key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A ring of converted coordinates (see jsNumber), and whether a coordinate that writes no
// number was taken as 0, or one written as `true` taken as 1, on the way.
struct ConvertedRing {
  Ring ring;
  bool takenAsZero = false;
  bool takenAsOne = false;

  bool tookAny() const { return takenAsZero || takenAsOne; }
};

// A coordinate converted (NaN when missing), marking the ring when it writes no number but
// is read as 0 or 1.
double coordinate(const Json &point, const char *key, ConvertedRing &converted) {
  const Json *value = member(point, key);
  if (!value) return std::numeric_limits<double>::quiet_NaN();
  converted.takenAsZero = converted.takenAsZero || jsNumberOfNothing(*value);
  converted.takenAsOne = converted.takenAsOne || (value->is_boolean() && value->get<bool>());
  return jsNumber(*value);
}

// Nothing when a vertex is not a record or a coordinate converts to no usable number.
std::optional<ConvertedRing> convertedRing(const Json &points) {
  ConvertedRing converted;
  converted.ring.reserve(points.size());
  for (const auto &entry : points) {
    if (!entry.is_object()) return std::nullopt;
    const double x = coordinate(entry, "x", converted);
    const double y = coordinate(entry, "y", converted);
    if (!isUsableCoordinate(x) || !isUsableCoordinate(y)) return std::nullopt;
    converted.ring.push_back({x, y});
  }
  return converted;
}

// The outline of a stored slope, or why it is left out. A coordinate taken as 0 or 1 that
// leaves no outline is the reason, not what it made of the ring.
std::variant<ConvertedRing, OutlineFault> storedOutline(const Json &slope) {
  const Json *points = outlinePoints(slope);
  if (!points) return OutlineFault::zeroSize;
  auto converted = convertedRing(*points);
  if (!converted) return OutlineFault::unusable;
  if (const auto fault = outlineFault(converted->ring))
    return converted->tookAny() ? OutlineFault::unusable : *fault;
  return std::move(*converted);
}

bool isHexColour(const Json *color) {
  if (!color || !color->is_string()) return false;
  const auto &text = color->get_ref<const std::string &>();
  if (text.size() != 7 || text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

struct KeptSlope {
  std::optional<double> storedId;
  Skat skat;
};

struct SlopesRead {
  std::vector<KeptSlope> kept;
  std::vector<int> takenAsZero; // the new ids of slopes with a coordinate taken as 0
  std::vector<int> takenAsOne;  // ... with a coordinate written as `true`, taken as 1
  SlopesLeftOut leftOut;
  std::optional<std::string> refusal; // a set that no one could have drawn
};

Ring asStored(const Ring &ring) {
  return ring;
}

std::string refusalText(const std::string &what) {
  return "Не удалось открыть проект: " + what + ".";
}

// A set beyond the limits of the editor is refused whole rather than cut short: cutting
// it would lose slopes or openings without a word.
SlopesRead keptSlopes(const Json &stored, int setNumber) {
  SlopesRead read;
  auto &kept = read.kept;
  const Json *polygons = member(stored, "polygons");
  if (!polygons || !polygons->is_array()) return read;
  const std::string setName = "наборе " + std::to_string(setNumber);
  for (const auto &poly : *polygons) {
    auto outline = storedOutline(poly);
    if (const auto *fault = std::get_if<OutlineFault>(&outline)) {
      read.leftOut.count(*fault);
      continue;
    }
    auto &[ring, takenAsZero, takenAsOne] = std::get<ConvertedRing>(outline);
    const int index = static_cast<int>(kept.size());
    if (index == MAX_POLYGONS) {
      read.refusal =
          refusalText("в " + setName + " больше " + std::to_string(MAX_POLYGONS) + " скатов");
      return read;
    }
    const Json *id = member(poly, "id");
    std::optional<double> storedId;
    if (id && id->is_number() && std::trunc(id->get<double>()) == id->get<double>())
      storedId = id->get<double>();
    const Json *holes = member(poly, "holes");
    auto openings = readOpenings(holes ? *holes : noOpenings, IndexedRing(ring), asStored);
    if (openings.overLimit > 0) {
      read.refusal = refusalText("в скате №" + std::to_string(index + 1) + " набора " +
                                 std::to_string(setNumber) + " больше " +
                                 std::to_string(MAX_HOLES) + " вырезов");
      return read;
    }
    read.leftOut.count(openings);
    if (takenAsZero) read.takenAsZero.push_back(index + 1);
    if (takenAsOne) read.takenAsOne.push_back(index + 1);
    const Json *color = member(poly, "color");
    Skat skat{index + 1, std::move(ring),
              isHexColour(color) ? color->get<std::string>()
                                 : std::string(PALETTE[index % PALETTE.size()]),
              std::nullopt};
    if (!openings.holes.empty()) skat.holes = std::move(openings.holes);
    kept.push_back({storedId, std::move(skat)});
  }
  return read;
}

struct SetMaterial {
  Json params;
  std::string groupKey;
  std::string groupLabel;
  Material material;
};

// A stored material is kept, or left out with the reason that the status line gives.
struct MaterialRead {
  std::optional<SetMaterial> kept;
  std::optional<std::string> leftOut;
};

MaterialRead leftOut(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

// A material is kept only when its group is known and it can be laid.
MaterialRead readMaterial(const Json &stored) {
  const Json *entry = member(stored, "material");
  const Json *params = entry ? member(*entry, "params") : nullptr;
  if (!params || !jsTruthy(*params)) return {};
  if (!params->is_object()) return leftOut("Параметры материала не читаются.");
  const Json *key = member(*entry, "groupKey");
  if (!key || !key->is_string() || !GROUPS.contains(key->get<std::string>()))
    return leftOut("Неизвестная группа материала.");
  SetMaterial kept{*params, key->get<std::string>(), "", params->get<Material>()};
  if (auto refusal = validateMaterial(kept.groupKey, kept.material)) return leftOut(*refusal);
  const Json *label = member(*entry, "groupLabel");
  if (label && label->is_string()) kept.groupLabel = label->get<std::string>();
  return {std::move(kept), std::nullopt};
}

// The stored id that a layout key names: its leading decimal digits, when they are the
// whole number the key begins with ("12" and "12abc" name 12; "1e308" and "1.5" name none).
std::optional<double> keyId(const std::string &key) {
  std::size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
  if (digits == 0) return std::nullopt;
  const double id = std::strtod(key.substr(0, digits).c_str(), nullptr);
  if (std::strtod(key.c_str(), nullptr) != id) return std::nullopt;
  return id;
}

std::map<std::string, SheetMod> keptMods(const Json *stored) {
  std::map<std::string, SheetMod> mods;
  if (!stored || !(stored->is_object() || stored->is_array())) return mods;
  const auto keep = [&mods](const std::string &id, const Json &entry) {
    if (!entry.is_object()) return;
    const auto mod = entry.get<SheetMod>();
    if (mod.dTop || mod.dBottom || mod.deleted || mod.split) mods[id] = mod;
  };
  if (stored->is_array())
    for (std::size_t i = 0; i < stored->size(); ++i) keep(std::to_string(i), (*stored)[i]);
  else
    for (const auto &[id, entry] : stored->items()) keep(id, entry);
  return mods;
}

double shiftOf(const Json &stored, const char *key) {
  const double value = jsNumberField(stored, key);
  return std::isfinite(value) ? value : 0;
}

std::optional<double> storedLength(const Json &stored, const char *key) {
  const Json *value = member(stored, key);
  if (!value || value->is_null()) return std::nullopt;
  const double number = jsNumber(*value);
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

// With a material, a length that the layout cannot use counts as not set.
void boundLengths(SkatState &state, const std::optional<SetMaterial> &material) {
  if (!material) return;
  const MaybeMaterial m = material->material;
  const auto &key = material->groupKey;
  if (state.eave && (*state.eave < 0 || *state.eave > eaveMax(m, key, state))) state.eave.reset();
  if (!state.rowHeight) return;
  const auto limits = rowHeightLimits(m, key, state);
  if (*state.rowHeight < limits.lo - limitTolerance ||
      *state.rowHeight > limits.hi + limitTolerance)
    state.rowHeight.reset();
}

SkatState stateFromFile(const Json &stored, const std::optional<SetMaterial> &material) {
  SkatState state;
  const Json *direction = member(stored, "direction");
  if (direction && direction->is_string() && jsTruthy(*direction))
    state.direction = direction->get<std::string>();
  state.mods = keptMods(member(stored, "mods"));
  state.gdx = shiftOf(stored, "gdx");
  state.gdy = shiftOf(stored, "gdy");
  state.rowHeight = storedLength(stored, "rowHeight");
  state.eave = storedLength(stored, "eave");
  const Json *tier = member(stored, "staggerTier");
  state.staggerTier = tier && jsTruthy(*tier) ? 1 : 0;
  const Json *orient = member(stored, "orient");
  if (orient && (*orient == "h" || *orient == "v")) state.orient = orient->get<std::string>();
  boundLengths(state, material);
  return state;
}

Json computedMarks(const Json &stored, const std::map<double, int> &idMap) {
  Json marks = Json::array();
  const Json *computed = member(stored, "computed");
  if (!computed || !computed->is_array()) return marks;
  std::set<int> marked; // a slope is computed or not: each id once
  for (const auto &entry : *computed) {
    if (!entry.is_number()) continue;
    const auto found = idMap.find(entry.get<double>());
    if (found != idMap.end() && marked.insert(found->second).second) marks.push_back(found->second);
  }
  return marks;
}

Json layoutStates(const Json &stored, const std::map<double, int> &idMap,
                  const std::optional<SetMaterial> &material) {
  std::map<int, SkatState> states;
  const Json *layout = member(stored, "layoutState");
  if (layout && (layout->is_object() || layout->is_array())) {
    const auto keep = [&](const std::string &key, const Json &value) {
      const auto id = keyId(key);
      const auto found = id ? idMap.find(*id) : idMap.end();
      if (found == idMap.end() || !(value.is_object() || value.is_array())) return;
      states[found->second] = stateFromFile(value, material);
    };
    if (layout->is_array())
      for (std::size_t i = 0; i < layout->size(); ++i) keep(std::to_string(i), (*layout)[i]);
    else
      for (const auto &[key, value] : layout->items()) keep(key, value);
  }
  Json json = objectWithRoom(states.size());
  for (const auto &[id, state] : states) json[std::to_string(id)] = state;
  return json;
}

Json firstVersionSet(const Json &doc) {
  Json set = objectWithRoom(4);
  for (const char *key : {"material", "polygons", "computed", "layoutState"})
    if (const Json *value = member(doc, key)) set[key] = *value;
  return set;
}

struct SetRead {
  Json set;
  std::vector<int> takenAsZero;
  std::vector<int> takenAsOne;
  SlopesLeftOut leftOut;
  std::optional<std::string> materialLeftOut; // why the stored material was not taken
  std::optional<std::string> refusal;
};

SetRead readSet(const Json &stored, int setNumber) {
  auto slopes = keptSlopes(stored, setNumber);
  if (slopes.refusal) {
    SetRead refused;
    refused.refusal = std::move(slopes.refusal);
    return refused;
  }
  auto [material, materialLeftOut] = readMaterial(stored);
  std::map<double, int> idMap;
  Json polygons = Json::array();
  for (const auto &[storedId, skat] : slopes.kept) {
    idMap[storedId.value_or(skat.id)] = skat.id;
    polygons.push_back(skat);
  }
  const int count = static_cast<int>(slopes.kept.size());
  // Set member by member: a braced list would copy the slopes' rings once more.
  Json set = objectWithRoom(8);
  set["polygons"] = std::move(polygons);
  set["nextId"] = count + 1;
  set["material"] = material ? material->params : Json();
  set["groupKey"] = material ? material->groupKey : "";
  set["groupLabel"] = material ? material->groupLabel : "";
  set["computed"] = material ? computedMarks(stored, idMap) : Json::array();
  set["layoutState"] = layoutStates(stored, idMap, material);
  set["selectedId"] = count > 0 ? Json(1) : Json();
  return {.set = std::move(set),
          .takenAsZero = std::move(slopes.takenAsZero),
          .takenAsOne = std::move(slopes.takenAsOne),
          .leftOut = slopes.leftOut,
          .materialLeftOut = std::move(materialLeftOut),
          .refusal = std::nullopt};
}

Json refused(const std::string &message) {
  return Json{{"refused", message}};
}

Json readNote(const SetRead &read) {
  Json note = objectWithRoom(9);
  note["takenAsZero"] = read.takenAsZero;
  note["takenAsOne"] = read.takenAsOne;
  putCounts(note, read.leftOut);
  return note;
}

Json materialsLeftOut(const SetRead &first, const SetRead &second) {
  Json notes = Json::array();
  for (const auto &[number, read] : {std::pair{1, &first}, std::pair{2, &second}})
    if (read->materialLeftOut)
      notes.push_back({{"set", number}, {"reason", *read->materialLeftOut}});
  return notes;
}

} // namespace

Json setFromFile(const Json &stored) {
  auto read = readSet(stored, 1);
  return read.refusal ? refused(*read.refusal) : std::move(read.set);
}

Json readProject(const Json &doc, const AppSettings &settings, const std::string &today) {
  const Json *format = member(doc, "format");
  if (!format || *format != PROJECT_FORMAT) return nullptr;
  const Json *sets = member(doc, "sets");
  const bool secondVersion = sets && sets->is_array() && !sets->empty();
  // The sets are read where they stand: a copy of a file of many vertices costs as much
  // as reading it.
  const Json firstVersion = secondVersion ? Json() : firstVersionSet(doc);
  const Json none;
  const Json &first = secondVersion ? (*sets)[0] : firstVersion;
  const Json &second = secondVersion && sets->size() > 1 ? (*sets)[1] : none;
  const Json *active = member(doc, "activeSet");
  const Json *meta = member(doc, "meta");
  const auto requisites = normalizeMeta(meta ? *meta : Json(), settings, today);
  auto firstSet = readSet(first, 1);
  if (firstSet.refusal) return refused(*firstSet.refusal);
  auto secondSet = readSet(second, 2);
  if (secondSet.refusal) return refused(*secondSet.refusal);
  // Only the number 1 names the second set; any other value, the text "1" included, opens set 1.
  const bool secondOnScreen = active && active->is_number() && active->get<double>() == 1;
  Json read = objectWithRoom(6);
  read["activeSet"] = secondOnScreen ? 1 : 0;
  read["meta"] = requisites.value_or(freshMeta(settings, today));
  read["materialsLeftOut"] = materialsLeftOut(firstSet, secondSet);
  read["readNotes"] = Json::array({readNote(firstSet), readNote(secondSet)});
  read["sets"] = Json::array();
  read["sets"].push_back(std::move(firstSet.set));
  read["sets"].push_back(std::move(secondSet.set));
  return read;
}

} // namespace tarvex
