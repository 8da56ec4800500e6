/*
 * Finds the single scale and the offsets that centre a ring's bounding box in a padded picture,
 * keeping its proportions.
 */
#include "tarvex/templates/svg.hpp"

#include "tarvex/model/box.hpp"

#include <algorithm>

namespace tarvex {

BoxMap fitToBox(const Ring &pts, double w, double h, const BoxPad &pad) {
  BoxMap map;
  map.height = h;
  const auto box = Box::of(pts);
  // Without a bounding box only the height is set.
  if (!box) return map;
  map.minX = box->minX;
  map.minY = box->minY;
  // A zero span becomes 1, since the scale divides by it.
  const double spanX = box->maxX - box->minX > 0 ? box->maxX - box->minX : 1;
  const double spanY = box->maxY - box->minY > 0 ? box->maxY - box->minY : 1;
  const double innerH = h - pad.top - pad.bottom;
  map.k = std::min((w - 2 * pad.sides) / spanX, innerH / spanY);
  map.ox = (w - spanX * map.k) / 2;
  map.oy = pad.bottom + (innerH - spanY * map.k) / 2;
  return map;
}

} // namespace tarvex
