/*
 * Places a panel beside a vertex, to its right or, where that would overflow the stage, to its
 * left, then pushes it inside the stage margins.
 */
#include "tarvex/editor/vertex_move_panel.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double STAGE_MARGIN_PX = 4;
constexpr double VERTEX_GAP_PX = 90;

// A size that is zero, negative or not finite is replaced by the default.
double measuredOr(double measured, double fallback) {
  return std::isfinite(measured) && measured > 0 ? measured : fallback;
}

// The outer max wins when the panel does not fit: size 120 in room 100 gives 4, keeping its left
// or top edge in view.
double keptInside(double at, double size, double room) {
  return std::max(STAGE_MARGIN_PX, std::min(at, room - size - STAGE_MARGIN_PX));
}

} // namespace

PanelPlace panelInsideStage(double left, double top, double width, double height, double stageWidth,
                            double stageHeight) {
  return {keptInside(left, width, stageWidth), keptInside(top, height, stageHeight)};
}

PanelPlace vertexMovePanelPlace(double vx, double vy, double width, double height,
                                double stageWidth, double stageHeight) {
  const double w = measuredOr(width, VMP_DEFAULT_WIDTH);
  const double h = measuredOr(height, VMP_DEFAULT_HEIGHT);
  double left = vx + VERTEX_GAP_PX;
  // With vx 700, width 200 and stage 900, the right side would end at 990, so left becomes 410.
  if (left + w > stageWidth) left = vx - w - VERTEX_GAP_PX;
  return panelInsideStage(left, vy - h / 2, w, h, stageWidth, stageHeight);
}

void to_json(Json &json, const PanelPlace &place) {
  json = Json{{"left", place.left}, {"top", place.top}};
}

} // namespace tarvex
