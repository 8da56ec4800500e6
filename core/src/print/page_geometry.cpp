#include "tarvex/print/page_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvex {
namespace {

// Room kept inside the drawing box for side names, rulers and the laying arrow.
struct Room {
  double left, top, right, bottom;
};

Room roomFor(const std::string &direction) {
  if (laysAcross(direction)) return {18, 8, 8, 22}; // the arrow lies under the drawing
  return {18, 8, 16, 15};                           // the arrow stands to its right
}

// A drawing with no width or no height still gets a finite scale.
double span(double lo, double hi) {
  const double size = hi - lo;
  return size == 0 ? 1 : size;
}

double scaleIn(double boxW, double boxH, const Room &room, double wW, double wH) {
  return std::min((boxW - room.left - room.right) / wW, (boxH - room.top - room.bottom) / wH);
}

// The first step whose ticks stand at least 9 mm apart on paper. Past 50 m the steps go on
// by 1, 2 and 5 times the powers of ten, so a drawing kilometres wide still gets a ruler
// that fits the page rather than thousands of ticks.
double rulerStepFor(double k) {
  constexpr std::array<double, 7> steps = {0.5, 1, 2, 5, 10, 20, 50};
  for (const double step : steps)
    if (step * k >= 9) return step;
  for (double decade = 100; std::isfinite(decade); decade *= 10)
    for (const double factor : {1.0, 2.0, 5.0})
      if (decade * factor * k >= 9) return decade * factor;
  return 50; // no step fits a scale of zero; the ruler then draws no ticks
}

} // namespace

bool laysAcross(const std::string &direction) {
  return direction == "left_to_right" || direction == "right_to_left";
}

PageGeometry slopePageGeometry(const Extent &extent, const std::string &direction) {
  const Room room = roomFor(direction);
  const double wW = span(extent.minX, extent.maxX);
  const double wH = span(extent.minY, extent.maxY);
  const double kLand = scaleIn(LAND_BOX_W, LAND_BOX_H, room, wW, wH);
  const double kPort = scaleIn(PORT_BOX_W, PORT_BOX_H, room, wW, wH);
  const bool land = kLand >= kPort;
  const double k = land ? kLand : kPort;
  const double boxW = land ? LAND_BOX_W : PORT_BOX_W;
  const double boxH = land ? LAND_BOX_H : PORT_BOX_H;
  const double usableW = boxW - room.left - room.right;
  const double usableH = boxH - room.top - room.bottom;
  return {land ? "land" : "port", k, room.left + (usableW - wW * k) / 2,
          room.top + (usableH - wH * k) / 2, rulerStepFor(k)};
}

void to_json(Json &json, const PageGeometry &g) {
  json = Json{{"orientation", g.orientation},
              {"k", g.k},
              {"left", g.left},
              {"top", g.top},
              {"rulerStep", g.rulerStep}};
}

} // namespace tarvex
