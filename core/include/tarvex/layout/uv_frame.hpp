#pragma once
// The engine's local frame: sheets always run along v, columns stand side by side
// along u, whatever the laying direction and the siding orientation.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <string>
#include <vector>

namespace tarvex {

struct UV {
  double u = 0;
  double v = 0;
  friend bool operator==(const UV &, const UV &) = default;
};

using LocalRing = std::vector<UV>;

void to_json(Json &json, const UV &point);
void from_json(const Json &json, UV &point);

// Swaps the axes for horizontal siding and mirrors them for laying from the far side;
// toUV and toXY are each other's inverse.
struct UVMapper {
  bool swap = false;
  bool flipU = false;
  bool flipV = false;
  double mirrorU = 0; // the line that u is mirrored against
  double mirrorV = 0; // the line that v is mirrored against

  UV toUV(const Point &p) const {
    UV q{swap ? p.y : p.x, swap ? p.x : p.y};
    if (flipU) q.u = mirrorU - q.u;
    if (flipV) q.v = mirrorV - q.v;
    return q;
  }

  Point toXY(const UV &q) const {
    const double u = flipU ? mirrorU - q.u : q.u;
    const double v = flipV ? mirrorV - q.v : q.v;
    return swap ? Point{v, u} : Point{u, v};
  }

  LocalRing toLocal(const Ring &ring) const;
};

UVMapper makeUVMapper(const Ring &points, const std::string &direction, const std::string &orient);

} // namespace tarvex
