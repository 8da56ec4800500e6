#pragma once
// How a sheet's length label fits the sheet on screen, and where its wave lines run.
#include "tarvex/json.hpp"

#include <vector>

namespace tarvex {

// The size of a label at full size, and the least size still drawn.
inline constexpr double LABEL_FULL_PX = 12;
inline constexpr double LABEL_MIN_PX = 7;

// `turned`: the label runs along an upright sheet too narrow for level text. `size`: 12,
// the shrunk whole size when the sheet is thinner than 14 px across the text, or 0 when
// the label is left out because it would be too small to read.
struct LabelFit {
  bool turned = false;
  double size = 0;
};
LabelFit labelFit(double widthPx, double heightPx, double textWidthPx);

// The same for every label of a frame in one call: `boxes` holds width, height and text
// width per label; the answer holds turned (1 or 0) and size per label.
std::vector<double> labelFits(const std::vector<double> &boxes);

// The world heights of one sheet's wave lines, y0 to y1 being its lower and upper edge:
// every base + j * waveLength strictly inside the sheet, stepped from the shared eave
// gridline so the lines stay level across sheets. None without a wave or when a wave is
// under 3 px on screen.
std::vector<double> waveLines(double y0, double y1, double base, double waveLength, double scale);

// The wave lines one frame draws: `bounds` holds x0, x1, y0 and y1 per sheet, `view` the
// world rectangle on screen as x0, x1, y0, y1. One list per sheet, holding only the lines
// within the view, so a frame's work follows the screen, not the slope; every list is empty
// when the frame would hold more lines than a screen can show apart.
std::vector<std::vector<double>> waveLinesInView(const std::vector<double> &bounds, double base,
                                                 double waveLength, double scale,
                                                 const std::vector<double> &view);

void to_json(Json &json, const LabelFit &fit);

} // namespace tarvex
