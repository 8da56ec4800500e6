/*
 * Converts a Material to and from JSON without dropping keys it has no field for: from_json
 * gathers them in `extra` and to_json writes them back. Input that is not an object gives a
 * default Material instead of an error.
 */
#include "tarvex/material/material.hpp"

#include "tarvex/record_fields.hpp"

namespace tarvex {
namespace {

// Must list each key from_json reads into a field. One left out would land in `extra` as well, and
// to_json, which writes `extra` last, would then overwrite the field's current value with the one
// first read.
constexpr const char* knownFields[] = {
    "id",       "factoryId",    "maker",    "name",       "fullWidth",     "usefulWidth",
    "lmax",     "lmin",         "overlap",  "eaveOverhang", "rounding",    "direction",
    "waveLength", "staggerOffset", "orientation"};

bool isKnown(const std::string& key) {
  for (const char* field : knownFields)
    if (key == field) return true;
  return false;
}

// An absent value writes no key at all, not a null.
template <typename T> void write(Json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}

} // namespace

void to_json(Json& json, const Material& m) {
  json = Json::object();
  json["id"] = m.id;
  write(json, "factoryId", m.factoryId);
  write(json, "maker", m.maker);
  json["name"] = m.name;
  write(json, "fullWidth", m.fullWidth);
  write(json, "usefulWidth", m.usefulWidth);
  write(json, "lmax", m.lmax);
  write(json, "lmin", m.lmin);
  write(json, "overlap", m.overlap);
  write(json, "eaveOverhang", m.eaveOverhang);
  write(json, "rounding", m.rounding);
  write(json, "direction", m.direction);
  write(json, "waveLength", m.waveLength);
  write(json, "staggerOffset", m.staggerOffset);
  write(json, "orientation", m.orientation);
  for (const auto& [key, value] : m.extra.items()) json[key] = value;
}

void from_json(const Json& json, Material& m) {
  // Starting from a fresh Material keeps fields and `extra` entries of a reused object from
  // leaking into the new record.
  m = Material{};
  if (!json.is_object()) return;
  // Unlike the optional fields, a missing id or name becomes an empty string, so to_json writes
  // both keys every time.
  m.id = optionalText(json, "id").value_or("");
  m.factoryId = optionalText(json, "factoryId");
  m.maker = optionalText(json, "maker");
  m.name = optionalText(json, "name").value_or("");
  m.fullWidth = optionalNumber(json, "fullWidth");
  m.usefulWidth = optionalNumber(json, "usefulWidth");
  m.lmax = optionalNumber(json, "lmax");
  m.lmin = optionalNumber(json, "lmin");
  m.overlap = optionalNumber(json, "overlap");
  m.eaveOverhang = optionalNumber(json, "eaveOverhang");
  m.rounding = optionalNumber(json, "rounding");
  m.direction = optionalText(json, "direction");
  m.waveLength = optionalNumber(json, "waveLength");
  m.staggerOffset = optionalNumber(json, "staggerOffset");
  m.orientation = optionalText(json, "orientation");
  for (const auto& [key, value] : json.items())
    if (!isKnown(key)) m.extra[key] = value;
}

} // namespace tarvex
