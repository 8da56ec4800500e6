#include "layers.hpp"

#include "tarvex/grid_steps.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/to_fixed.hpp"

#include <cmath>
#include <string>

namespace tarvex::print {
namespace {

constexpr double OFF = 6.5;  // mm between the drawing's extent and a ruler, past the side names
constexpr double TICK = 1.2; // mm, pointing away from the drawing
constexpr double EPS = 1e-9;
constexpr TextStyle BOTTOM_LABEL{.size = 2.5, .fill = "#555"};
constexpr TextStyle LEFT_LABEL{.size = 2.5, .fill = "#555", .anchor = "end"};

// At most two decimals and no trailing zeros; a tick at -0 reads "0".
std::string tickText(double value) {
  return jsNumberText(std::stod(toFixed(value, 2)));
}

// A ruler of about 28 ticks at 9 mm apart fits the page; this bounds only a step that no
// longer tells its ticks apart on paper (an extent of 10^300 m).
constexpr std::size_t MAX_TICKS = 1000;

template <typename Each> void eachTick(double lo, double hi, double step, const Each &each) {
  const double first = std::ceil(lo / step - EPS);
  const auto ticks = gridSteps(first, 0, step, hi + EPS, MAX_TICKS);
  if (ticks)
    for (const double v : *ticks) each(v);
}

} // namespace

void rulerLayer(SvgMarkup &svg, const PaperFrame &frame) {
  const Extent &e = frame.extent;
  const double step = frame.geometry.rulerStep;
  const double bottom = frame.Y(e.minY) + OFF;
  svg.line(frame.X(e.minX), bottom, frame.X(e.maxX), bottom, "#777", 0.2);
  eachTick(e.minX, e.maxX, step, [&](double v) {
    svg.line(frame.X(v), bottom, frame.X(v), bottom + TICK, "#777", 0.2);
    svg.text(frame.X(v), bottom + 3.4, tickText(v), BOTTOM_LABEL);
  });
  const double left = frame.X(e.minX) - OFF;
  svg.line(left, frame.Y(e.maxY), left, frame.Y(e.minY), "#777", 0.2);
  eachTick(e.minY, e.maxY, step, [&](double v) {
    svg.line(left, frame.Y(v), left - TICK, frame.Y(v), "#777", 0.2);
    svg.text(left - 1.9, frame.Y(v), tickText(v), LEFT_LABEL);
  });
}

} // namespace tarvex::print
