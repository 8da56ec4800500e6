#pragma once
// Where the vertex move panel sits on the stage.
#include "tarvex/json.hpp"

namespace tarvex {

// Size taken for the panel while it cannot be measured (hidden).
inline constexpr double VMP_DEFAULT_WIDTH = 98;
inline constexpr double VMP_DEFAULT_HEIGHT = 150;

struct PanelPlace {
  double left = 0;
  double top = 0;
  friend bool operator==(const PanelPlace &, const PanelPlace &) = default;
};

// The panel's top left corner kept 4 px inside the stage on every side; when the stage
// is too small for that, the top left edges stay in view.
PanelPlace panelInsideStage(double left, double top, double width, double height, double stageWidth,
                            double stageHeight);

// The panel beside the vertex at (vx, vy): 90 px to its right, vertically centred on it,
// or to its left when it would stick out on the right; then kept inside the stage. A
// width or height of 0 (not measurable) takes the default size.
PanelPlace vertexMovePanelPlace(double vx, double vy, double width, double height,
                                double stageWidth, double stageHeight);

void to_json(Json &json, const PanelPlace &place);

} // namespace tarvex
