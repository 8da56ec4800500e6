#include "tarvex/layout/skat_state.hpp"

#include "tarvex/record_fields.hpp"

#include <cmath>

namespace tarvex {
namespace {

// Records made by older versions lack fields and files may carry junk: anything that is
// not a finite number reads as missing rather than failing the whole project.
std::optional<double> finiteNumber(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

int tier(const Json &json) {
  const auto it = json.find("staggerTier");
  if (it == json.end()) return 0;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_number()) return it->get<double>() != 0 ? 1 : 0;
  return 0;
}

} // namespace

std::optional<double> handRowHeight(const SkatState &state) {
  if (!state.rowHeight || *state.rowHeight == 0) return std::nullopt;
  return state.rowHeight;
}

void to_json(Json &json, const SheetMod &mod) {
  json = Json::object();
  if (mod.dTop) json["dTop"] = *mod.dTop;
  if (mod.dBottom) json["dBottom"] = *mod.dBottom;
  if (mod.deleted) json["deleted"] = true;
  if (mod.split) json["split"] = true;
}

void from_json(const Json &json, SheetMod &mod) {
  mod = SheetMod{};
  if (!json.is_object()) return;
  mod.dTop = finiteNumber(json, "dTop");
  mod.dBottom = finiteNumber(json, "dBottom");
  mod.deleted = flagSet(json, "deleted");
  mod.split = flagSet(json, "split");
}

void to_json(Json &json, const SkatState &state) {
  // The ids of a map are distinct, so each edit is appended without a look-up: on the
  // page's ordered records a look-up scans every edit written before it.
  Json::object_t mods;
  mods.reserve(state.mods.size());
  for (const auto &[id, mod] : state.mods) mods.emplace_back(id, mod);
  // Member by member: a braced list would copy the edits once more.
  json = objectWithRoom(8);
  json["direction"] = state.direction;
  json["mods"] = Json(std::move(mods));
  json["gdx"] = state.gdx;
  json["gdy"] = state.gdy;
  json["rowHeight"] = state.rowHeight;
  json["eave"] = state.eave;
  json["staggerTier"] = state.staggerTier;
  json["orient"] = state.orient;
}

void from_json(const Json &json, SkatState &state) {
  state = SkatState{};
  if (!json.is_object()) return;
  state.direction = optionalText(json, "direction");
  if (const auto it = json.find("mods"); it != json.end() && it->is_object())
    for (const auto &[id, mod] : it->items()) state.mods[id] = mod.get<SheetMod>();
  state.gdx = finiteNumber(json, "gdx").value_or(0);
  state.gdy = finiteNumber(json, "gdy").value_or(0);
  state.rowHeight = finiteNumber(json, "rowHeight");
  state.eave = finiteNumber(json, "eave");
  state.staggerTier = tier(json);
  state.orient = optionalText(json, "orient");
}

} // namespace tarvex
