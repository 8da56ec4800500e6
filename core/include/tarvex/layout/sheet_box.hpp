#pragma once
// A sheet's rectangle by its edges, and back to corners: the pipeline moves edges, and the
// hit tests, the printed drawing and the sheet pack read them.
#include "tarvex/layout/engine.hpp"
#include "tarvex/model/box.hpp"

namespace tarvex {

// The box of a sheet's corners; a sheet without corners has the box of nothing.
inline Box boxOf(const Sheet &sheet) {
  return Box::of(sheet.corners).value_or(Box::none());
}

// Corners in the order lower-left, lower-right, upper-right, upper-left.
inline Sheet withBox(Sheet sheet, const Box &box, double length) {
  sheet.length = length;
  sheet.corners = {
      {box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
  return sheet;
}

} // namespace tarvex
