#pragma once
// Where a slope's drawing sits on its A4 page: the orientation that gives the larger
// scale, the scale itself and the drawing's edges inside the drawing box.
#include "tarvex/json.hpp"
#include "tarvex/model/box.hpp"

#include <string>

namespace tarvex {

// The smallest and largest world coordinates of a drawing, in metres.
using Extent = Box;

struct PageGeometry {
  std::string orientation; // "land" or "port"
  double k = 0;            // millimetres of paper per metre
  double left = 0;         // the drawing's left edge inside the drawing box, mm
  double top = 0;          // the drawing's top edge inside the drawing box, mm
  double rulerStep = 0;    // metres between ruler ticks
};

// The drawing box of each orientation, in millimetres.
inline constexpr double LAND_BOX_W = 275, LAND_BOX_H = 148;
inline constexpr double PORT_BOX_W = 184, PORT_BOX_H = 231;

// A level laying direction puts the arrow under the drawing, any other beside it.
bool laysAcross(const std::string &direction);

PageGeometry slopePageGeometry(const Extent &extent, const std::string &direction);

void to_json(Json &json, const PageGeometry &geometry);

} // namespace tarvex
