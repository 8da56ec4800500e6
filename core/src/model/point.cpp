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

void to_json(Json &json, const Point &point) {
  json = Json{{"x", point.x}, {"y", point.y}};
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
