#include "tarvex/model/point.hpp"

#include <cmath>

#include <limits>

namespace tarvex {

bool isUsableCoordinate(double value) {
  return std::isfinite(value) && std::abs(value) <= MAX_FILE_COORDINATE;
}
namespace {
double coordinate(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}
} // namespace

// Rings of hundreds of thousands of points cross to the page: one allocation a point, where
// a braced list builds each member as a two-element array first.
void to_json(Json &json, const Point &point) {
  json = Json::object();
  auto &members = json.get_ref<Json::object_t &>();
  members.reserve(2);
  members.emplace_back("x", point.x);
  members.emplace_back("y", point.y);
}

void from_json(const Json &json, Point &point) {
  if (!json.is_object()) {
    point.x = point.y = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  point.x = coordinate(json, "x");
  point.y = coordinate(json, "y");
}

} // namespace tarvex
