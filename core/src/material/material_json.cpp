#include "tarvex/material/material.hpp"

#include <limits>

namespace tarvex {
namespace {

constexpr const char* knownFields[] = {
    "id",       "factoryId",    "maker",    "name",       "fullWidth",     "usefulWidth",
    "lmax",     "lmin",         "overlap",  "eaveOverhang", "rounding",    "direction",
    "waveLength", "staggerOffset", "orientation"};

bool isKnown(const std::string& key) {
  for (const char* field : knownFields)
    if (key == field) return true;
  return false;
}

std::optional<double> readNumber(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  if (!it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}

std::optional<std::string> readText(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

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
  m = Material{};
  if (!json.is_object()) return;
  m.id = readText(json, "id").value_or("");
  m.factoryId = readText(json, "factoryId");
  m.maker = readText(json, "maker");
  m.name = readText(json, "name").value_or("");
  m.fullWidth = readNumber(json, "fullWidth");
  m.usefulWidth = readNumber(json, "usefulWidth");
  m.lmax = readNumber(json, "lmax");
  m.lmin = readNumber(json, "lmin");
  m.overlap = readNumber(json, "overlap");
  m.eaveOverhang = readNumber(json, "eaveOverhang");
  m.rounding = readNumber(json, "rounding");
  m.direction = readText(json, "direction");
  m.waveLength = readNumber(json, "waveLength");
  m.staggerOffset = readNumber(json, "staggerOffset");
  m.orientation = readText(json, "orientation");
  for (const auto& [key, value] : json.items())
    if (!isKnown(key)) m.extra[key] = value;
}

} // namespace tarvex
