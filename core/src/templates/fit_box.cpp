#include "tarvex/templates/svg.hpp"

#include <algorithm>

namespace tarvex {

BoxMap fitToBox(const Ring &pts, double w, double h, const BoxPad &pad) {
  BoxMap map;
  map.height = h;
  if (pts.empty()) return map;
  double maxX = pts[0].x;
  double maxY = pts[0].y;
  map.minX = pts[0].x;
  map.minY = pts[0].y;
  for (const auto &p : pts) {
    map.minX = std::min(map.minX, p.x);
    map.minY = std::min(map.minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  const double spanX = maxX - map.minX > 0 ? maxX - map.minX : 1;
  const double spanY = maxY - map.minY > 0 ? maxY - map.minY : 1;
  const double innerH = h - pad.top - pad.bottom;
  map.k = std::min((w - 2 * pad.sides) / spanX, innerH / spanY);
  map.ox = (w - spanX * map.k) / 2;
  map.oy = pad.bottom + (innerH - spanY * map.k) / 2;
  return map;
}

} // namespace tarvex
