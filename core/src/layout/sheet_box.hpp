#pragma once
// A sheet's rectangle by its edges, and back to corners: the pipeline moves edges.
#include "tarvex/layout/engine.hpp"

#include <algorithm>

namespace tarvex {

struct SheetBox {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

inline SheetBox boxOf(const Sheet &sheet) {
  if (sheet.corners.empty()) return {};
  SheetBox box{sheet.corners[0].x, sheet.corners[0].x, sheet.corners[0].y, sheet.corners[0].y};
  for (const Point &p : sheet.corners) {
    box.x0 = std::min(box.x0, p.x);
    box.x1 = std::max(box.x1, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

// Corners in the order lower-left, lower-right, upper-right, upper-left.
inline Sheet withBox(Sheet sheet, const SheetBox &box, double length) {
  sheet.length = length;
  sheet.corners = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
  return sheet;
}

} // namespace tarvex
