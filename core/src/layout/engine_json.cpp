/*
 * Converts layout parameters and laid sheets to and from JSON. One table pairs the key of each
 * optional number with its member, and both parameter converters walk it, so writing and reading
 * agree on names. The readers reset their target first and leave it at its defaults when the input
 * is not an object, so nothing from an earlier value survives.
 */
#include "tarvex/layout/engine.hpp"

#include "tarvex/record_fields.hpp"

namespace tarvex {
namespace {

using NumberField = std::optional<double> LayoutParams::*;

struct NamedNumber {
  const char *key;
  NumberField field;
};

// A number added here is both written and read; one left out is dropped in both directions.
constexpr NamedNumber paramNumbers[] = {{"usefulWidth", &LayoutParams::usefulWidth},
                                        {"fullWidth", &LayoutParams::fullWidth},
                                        {"eaveOverhang", &LayoutParams::eaveOverhang},
                                        {"overlap", &LayoutParams::overlap},
                                        {"lmax", &LayoutParams::lmax},
                                        {"topCap", &LayoutParams::topCap},
                                        {"lmin", &LayoutParams::lmin},
                                        {"rounding", &LayoutParams::rounding},
                                        {"waveStep", &LayoutParams::waveStep},
                                        {"offsetU", &LayoutParams::offsetU},
                                        {"offsetV", &LayoutParams::offsetV},
                                        {"staggerOffset", &LayoutParams::staggerOffset}};

// A key that is missing or holds something other than a string gives the fallback, so a wrong type
// does not throw.
std::string textOr(const Json &json, const char *key, const std::string &fallback) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

} // namespace

void to_json(Json &json, const LayoutParams &params) {
  json = Json::object();
  // An unset number leaves its key out instead of writing null; a set zero is still written.
  for (const auto &[key, field] : paramNumbers)
    if (params.*field) json[key] = *(params.*field);
  json["direction"] = params.direction;
  json["orient"] = params.orient;
  json["staggerTier"] = params.staggerTier;
}

// The record is a copy of the material with the slope's values in force; fields the
// engine does not read are ignored.
void from_json(const Json &json, LayoutParams &params) {
  params = LayoutParams{};
  if (!json.is_object()) return;
  for (const auto &[key, field] : paramNumbers) params.*field = optionalNumber(json, key);
  // The fallback is the default restored by the reset above, not the caller's old value.
  params.direction = textOr(json, "direction", params.direction);
  params.orient = textOr(json, "orient", params.orient);
  params.staggerTier = wholeNumberOr(json, "staggerTier", 0);
}

void to_json(Json &json, const Sheet &sheet) {
  json = Json{{"id", sheet.id},         {"column", sheet.column}, {"course", sheet.course},
              {"length", sheet.length}, {"width", sheet.width},   {"corners", sheet.corners},
              {"atTop", sheet.atTop}};
  if (sheet.edited) json["edited"] = true;
}

void from_json(const Json &json, Sheet &sheet) {
  sheet = Sheet{};
  if (!json.is_object()) return;
  sheet.id = textOr(json, "id", "");
  sheet.column = wholeNumberOr(json, "column", 0);
  sheet.course = wholeNumberOr(json, "course", 0);
  sheet.length = numberOrNaN(json, "length");
  sheet.width = numberOrNaN(json, "width");
  const auto corners = json.find("corners");
  // Without an array the sheet keeps no corners: boxOf then gives a zero box and edgeStep refuses
  // to move it.
  if (corners != json.end() && corners->is_array())
    sheet.corners = corners->get<std::vector<Point>>();
  sheet.atTop = flagSet(json, "atTop");
  sheet.edited = flagSet(json, "edited");
}

} // namespace tarvex
