#include "tarvex/model/skat.hpp"

#include <cmath>
#include <limits>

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

// A slope id is a whole number; anything else (text, 1.5, 1e300) reads as 0.
int readId(const Json &json) {
  const auto it = json.find("id");
  if (it == json.end() || !it->is_number()) return 0;
  const double id = it->get<double>();
  if (!(std::abs(id) <= std::numeric_limits<int>::max()) || id != std::trunc(id)) return 0;
  return static_cast<int>(id);
}

} // namespace

// Members are set one by one: a braced list copies each member's value once more, and a
// ring may hold hundreds of thousands of points.
void to_json(Json &json, const Hole &hole) {
  json = objectWithRoom(2);
  json["label"] = hole.label;
  json["points"] = hole.points;
}

void from_json(const Json &json, Hole &hole) {
  hole = Hole{};
  if (!json.is_object()) return;
  hole.label = readText(json, "label");
  hole.points = readRing(json, "points");
}

void to_json(Json &json, const Skat &skat) {
  json = objectWithRoom(4);
  json["id"] = skat.id;
  json["points"] = skat.points;
  json["color"] = skat.color;
  if (skat.holes && !skat.holes->empty()) json["holes"] = *skat.holes;
}

void from_json(const Json &json, Skat &skat) {
  skat = Skat{};
  if (!json.is_object()) return;
  skat.id = readId(json);
  skat.points = readRing(json, "points");
  skat.color = readText(json, "color");
  const auto holes = json.find("holes");
  if (holes == json.end() || !holes->is_array() || holes->empty()) return;
  skat.holes = holes->get<std::vector<Hole>>();
}

} // namespace tarvex
