#pragma once
// The canvas view's arithmetic: one uniform scale (CSS pixels per metre) and the screen
// position of the world origin, screen Y growing downwards. Framing, zoom, and the grid
// and ruler lines that a frame shows.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <optional>
#include <vector>

namespace tarvex {

inline constexpr double VIEW_MIN_SCALE = 6;
inline constexpr double VIEW_MAX_SCALE = 400;
inline constexpr double VIEW_PAD = 100;      // px between the axes and the left and bottom edges
inline constexpr double DEFAULT_SPAN_M = 27; // metres across the overview
inline constexpr double FIT_SHARE = 0.7;     // share of each axis a framed drawing may take
inline constexpr double RULER_STEP_M = 5;    // every fifth grid line is major and labelled

struct View {
  double scale = 0;
  double originX = 0;
  double originY = 0;
};

// Frames the points on a stage of the given size: their far edges take at most FIT_SHARE
// of each axis, the origin always counting. `alignX` moves the Y axis to that distance
// from the left edge when it lies strictly between 0 and a third of the width. Nothing
// for an empty list.
std::optional<View> frameView(const std::vector<Point> &points, double width, double height,
                              std::optional<double> alignX);

// A point in metres on the canvas, in CSS pixels.
Point worldToScreen(const View &view, const Point &p);

// The view with nothing to frame: DEFAULT_SPAN_M across the usable width.
View overviewView(double width, double height);

// Zooms by `factor` keeping the world point under (sx, sy) in place. At a scale limit the
// view stays as it is.
View zoomAt(const View &view, double sx, double sy, double factor);

struct GridLine {
  double at = 0; // metres
  bool major = false;
};

// The lines of one frame of a canvas of width x height CSS pixels: grid lines on whole
// metres from the first one in view (never below 0), and ruler ticks on the non-zero
// multiples of RULER_STEP_M inside the visible range.
struct ViewGrid {
  std::vector<GridLine> xs;
  std::vector<GridLine> ys;
  std::vector<double> tickXs;
  std::vector<double> tickYs;
};
ViewGrid viewGrid(const View &view, double width, double height);

void to_json(Json &json, const View &view);
void from_json(const Json &json, View &view);
void to_json(Json &json, const GridLine &line);
void to_json(Json &json, const ViewGrid &grid);

} // namespace tarvex
