#include "tarvex/editor/view.hpp"

#include "tarvex/model/box.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double MIN_SPAN_M = 1e-6;
constexpr double MIN_AXIS_PX = 120;
constexpr double OVERVIEW_MARGIN_PX = 40;
constexpr double MIN_OVERVIEW_PX = 200;
constexpr double LINE_SLACK_M = 1e-9;
constexpr double MAJOR_TOLERANCE_M = 0.001;

double clampScale(double scale) {
  return std::clamp(scale, VIEW_MIN_SCALE, VIEW_MAX_SCALE);
}

// The origin always counts towards the minimum, so anything left of or below zero widens
// the span; the maximum starts from the first point, so the origin never adds to it.
Box boundsWithOrigin(const std::vector<Point> &points) {
  Box b{0, 0, points.front().x, points.front().y};
  for (const auto &p : points) b.extend(p);
  return b;
}

bool isMajor(double metres) {
  return std::abs(metres - RULER_STEP_M * std::round(metres / RULER_STEP_M)) < MAJOR_TOLERANCE_M;
}

// A view zoomed far out, or a canvas reported absurdly large, would otherwise ask for a
// line per metre across millions of metres; past this many the step grows instead.
constexpr double MAX_GRID_LINES = 2000;

// base, then 2, 5 and 10 times it and so on, until span takes no more than the most lines.
double gridStep(double span, double base) {
  static constexpr double growth[] = {2, 2.5, 2};
  double step = base;
  for (std::size_t k = 0; span / step > MAX_GRID_LINES; ++k) step *= growth[k % 3];
  return step;
}

// How many multiples of step lie from start to end, capped so that a span that the step
// cannot resolve (far from zero, where adding a step changes nothing) still ends.
std::size_t stepsWithin(double start, double end, double step) {
  const double steps = std::floor((end - start) / step) + 1;
  return steps > 0 ? static_cast<std::size_t>(std::min(steps, MAX_GRID_LINES + 1)) : 0;
}

bool finiteRange(double from, double to) {
  return std::isfinite(from) && std::isfinite(to) && from <= to;
}

std::vector<GridLine> wholeMetres(double from, double to) {
  std::vector<GridLine> lines;
  if (!finiteRange(from, to)) return lines;
  const double first = std::max(0.0, std::floor(from));
  const double end = std::ceil(to) + LINE_SLACK_M;
  const double step = gridStep(end - first, 1);
  const double start = std::max(0.0, std::floor(from / step) * step);
  const std::size_t count = stepsWithin(start, end, step);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = start + static_cast<double>(i) * step;
    lines.push_back({at, isMajor(at)});
  }
  return lines;
}

std::vector<double> rulerTicks(double from, double to) {
  std::vector<double> ticks;
  if (!finiteRange(from, to)) return ticks;
  const double step = gridStep(to - from, RULER_STEP_M);
  const double first = std::ceil(from / step);
  const std::size_t count = stepsWithin(first * step, to, step);
  for (std::size_t i = 0; i < count; ++i) {
    const double k = first + static_cast<double>(i);
    if (k != 0) ticks.push_back(k * step);
  }
  return ticks;
}

} // namespace

std::optional<View> frameView(const std::vector<Point> &points, double width, double height,
                              std::optional<double> alignX) {
  if (points.empty()) return std::nullopt;
  const Box b = boundsWithOrigin(points);
  const double spanX = std::max(b.maxX - b.minX, MIN_SPAN_M);
  const double spanY = std::max(b.maxY - b.minY, MIN_SPAN_M);
  const double axisX = std::max(MIN_AXIS_PX, width - VIEW_PAD);
  const double axisY = std::max(MIN_AXIS_PX, height - VIEW_PAD);
  const double scale = clampScale(std::min(FIT_SHARE * axisX / spanX, FIT_SHARE * axisY / spanY));
  const bool aligned = alignX && *alignX > 0 && *alignX < width / 3;
  const double padX = aligned ? *alignX : VIEW_PAD;
  return View{scale, std::max(padX, VIEW_PAD + (-b.minX) * scale),
              height - VIEW_PAD - (-b.minY) * scale};
}

Point worldToScreen(const View &view, const Point &p) {
  return {view.originX + p.x * view.scale, view.originY - p.y * view.scale};
}

View overviewView(double width, double height) {
  const double usable = std::max(MIN_OVERVIEW_PX, width - VIEW_PAD - OVERVIEW_MARGIN_PX);
  return View{clampScale(usable / DEFAULT_SPAN_M), VIEW_PAD, height - VIEW_PAD};
}

View zoomAt(const View &view, double sx, double sy, double factor) {
  const double scale = clampScale(view.scale * factor);
  if (scale == view.scale) return view;
  const double worldX = (sx - view.originX) / view.scale;
  const double worldY = -(sy - view.originY) / view.scale;
  return View{scale, sx - worldX * scale, sy + worldY * scale};
}

ViewGrid viewGrid(const View &view, double width, double height) {
  const double left = -view.originX / view.scale;
  const double right = (width - view.originX) / view.scale;
  const double bottom = -(height - view.originY) / view.scale;
  const double top = view.originY / view.scale;
  return ViewGrid{wholeMetres(left, right), wholeMetres(bottom, top), rulerTicks(left, right),
                  rulerTicks(bottom, top)};
}

void to_json(Json &json, const View &view) {
  json = Json{{"scale", view.scale}, {"originX", view.originX}, {"originY", view.originY}};
}

void from_json(const Json &json, View &view) {
  view.scale = json.at("scale").get<double>();
  view.originX = json.at("originX").get<double>();
  view.originY = json.at("originY").get<double>();
}

void to_json(Json &json, const GridLine &line) {
  json = Json{{"at", line.at}, {"major", line.major}};
}

void to_json(Json &json, const ViewGrid &grid) {
  json = Json{{"xs", grid.xs}, {"ys", grid.ys}, {"tickXs", grid.tickXs}, {"tickYs", grid.tickYs}};
}

} // namespace tarvex
