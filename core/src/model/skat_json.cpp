#include "tarvex/model/skat.hpp"

namespace tarvex {
namespace {

// Reading is lenient: a field of the wrong type reads as empty, so a damaged record
// still comes through and the callers' own checks decide what to drop.
Ring readRing(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array()) return {};
  return it->get<Ring>();
}

std::string readText(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

} // namespace

void to_json(Json &json, const Hole &hole) {
  json = Json{{"label", hole.label}, {"points", hole.points}};
}

void from_json(const Json &json, Hole &hole) {
  hole = Hole{};
  if (!json.is_object()) return;
  hole.label = readText(json, "label");
  hole.points = readRing(json, "points");
}

void to_json(Json &json, const Skat &skat) {
  json = Json{{"id", skat.id}, {"points", skat.points}, {"color", skat.color}};
  if (skat.holes && !skat.holes->empty()) json["holes"] = *skat.holes;
}

void from_json(const Json &json, Skat &skat) {
  skat = Skat{};
  if (!json.is_object()) return;
  const auto id = json.find("id");
  if (id != json.end() && id->is_number()) skat.id = id->get<int>();
  skat.points = readRing(json, "points");
  skat.color = readText(json, "color");
  const auto holes = json.find("holes");
  if (holes == json.end() || !holes->is_array() || holes->empty()) return;
  skat.holes = holes->get<std::vector<Hole>>();
}

} // namespace tarvex
