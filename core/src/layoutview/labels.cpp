#include "tarvex/layoutview/labels.hpp"

#include "tarvex/layout/wave.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvex {
namespace {

constexpr double TURN_SLACK_PX = 8;    // room a level label needs beside its text
constexpr double SHRINK_BELOW_PX = 14; // across the text, under this the label shrinks
constexpr double SHRINK_RATIO = 1.25;
constexpr double MIN_WAVE_PX = 3;
// A sheet is at most a few hundred waves long; this only bounds junk input.
constexpr std::size_t MAX_LINES = 100000;
// A frame draws at most this many: a full-HD view filled with metal tile at the densest
// zoom that still shows waves holds about a third of it. Past it they could not be read.
constexpr std::size_t MAX_FRAME_LINES = 200000;

bool showsWaves(double waveLength, double scale) {
  return waveLength > 0 && waveLength * scale >= MIN_WAVE_PX;
}

} // namespace

LabelFit labelFit(double widthPx, double heightPx, double textWidthPx) {
  const bool turned = widthPx < textWidthPx + TURN_SLACK_PX && heightPx > widthPx;
  const double across = turned ? widthPx : heightPx;
  if (!(across < SHRINK_BELOW_PX)) return {turned, LABEL_FULL_PX};
  const double size = std::floor(across / SHRINK_RATIO);
  return {turned, size < LABEL_MIN_PX ? 0 : size};
}

std::vector<double> labelFits(const std::vector<double> &boxes) {
  std::vector<double> fits;
  fits.reserve(boxes.size() / 3 * 2);
  for (std::size_t k = 0; k + 2 < boxes.size(); k += 3) {
    const auto fit = labelFit(boxes[k], boxes[k + 1], boxes[k + 2]);
    fits.insert(fits.end(), {fit.turned ? 1.0 : 0.0, fit.size});
  }
  return fits;
}

std::vector<double> waveLines(double y0, double y1, double base, double waveLength, double scale) {
  if (!showsWaves(waveLength, scale)) return {};
  return waveLinesWithin({y0, y1}, {y0, y1}, base, waveLength, MAX_LINES)
      .value_or(std::vector<double>{});
}

std::vector<std::vector<double>> waveLinesInView(const std::vector<double> &bounds, double base,
                                                 double waveLength, double scale,
                                                 const std::vector<double> &view) {
  std::vector<std::vector<double>> all(bounds.size() / 4);
  if (!showsWaves(waveLength, scale) || view.size() < 4) return all;
  std::size_t budget = MAX_FRAME_LINES;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const double x0 = bounds[4 * k], x1 = bounds[4 * k + 1];
    const double y0 = bounds[4 * k + 2], y1 = bounds[4 * k + 3];
    if (!(x1 >= view[0] && x0 <= view[1] && y1 >= view[2] && y0 <= view[3])) continue;
    auto lines = waveLinesWithin({y0, y1}, {std::max(y0, view[2]), std::min(y1, view[3])}, base,
                                 waveLength, budget);
    if (!lines) return std::vector<std::vector<double>>(all.size());
    budget -= lines->size();
    all[k] = std::move(*lines);
  }
  return all;
}

void to_json(Json &json, const LabelFit &fit) {
  json = Json{{"turned", fit.turned}, {"size", fit.size}};
}

} // namespace tarvex
