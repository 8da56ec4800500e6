#include "tarvex/layout/uv_frame.hpp"

#include "tarvex/record_fields.hpp"

#include <cmath>
#include <limits>

namespace tarvex {
namespace {

// The largest value, NaN when any value is not a number; such a mirror line counts as 0.
template <typename Get> double largestOrZero(const Ring &ring, Get get) {
  double best = -std::numeric_limits<double>::infinity();
  for (const auto &p : ring) {
    const double value = get(p);
    if (std::isnan(value)) return 0;
    if (value > best) best = value;
  }
  return best;
}

} // namespace

void to_json(Json &json, const UV &point) {
  json = Json{{"u", point.u}, {"v", point.v}};
}

void from_json(const Json &json, UV &point) {
  point.u = numberOrNaN(json, "u");
  point.v = numberOrNaN(json, "v");
}

LocalRing UVMapper::toLocal(const Ring &ring) const {
  LocalRing local;
  local.reserve(ring.size());
  for (const auto &p : ring) local.push_back(toUV(p));
  return local;
}

UVMapper makeUVMapper(const Ring &points, const std::string &direction, const std::string &orient) {
  const double xMax = largestOrZero(points, [](const Point &p) { return p.x; });
  const double yMax = largestOrZero(points, [](const Point &p) { return p.y; });
  UVMapper mapper;
  mapper.swap = orient == "h";
  mapper.flipU = direction == "right_to_left" || (mapper.swap && direction == "top_to_bottom");
  // Only a roof material laid top_to_bottom mirrors v; no control produces that.
  mapper.flipV = !mapper.swap && direction == "top_to_bottom";
  mapper.mirrorU = mapper.swap ? yMax : xMax;
  mapper.mirrorV = yMax;
  return mapper;
}

} // namespace tarvex
