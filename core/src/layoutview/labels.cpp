#include "tarvex/layoutview/labels.hpp"

#include <cmath>

namespace tarvex {
namespace {

constexpr double TURN_SLACK_PX = 8;    // room a level label needs beside its text
constexpr double SHRINK_BELOW_PX = 14; // across the text, under this the label shrinks
constexpr double SHRINK_RATIO = 1.25;
constexpr double MIN_WAVE_PX = 3;
constexpr double EDGE_EPS = 1e-9;
// A sheet is at most a few hundred waves long; this only bounds junk input.
constexpr double MAX_LINES = 100000;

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
  std::vector<double> lines;
  if (!(waveLength > 0) || !(waveLength * scale >= MIN_WAVE_PX)) return lines;
  if (!std::isfinite(y0) || !std::isfinite(y1) || !std::isfinite(base)) return lines;
  if ((y1 - y0) / waveLength > MAX_LINES) return lines;
  for (double j = std::ceil((y0 - base) / waveLength - EDGE_EPS);; j += 1) {
    const double y = base + j * waveLength;
    if (!(y < y1 - EDGE_EPS)) break;
    if (y > y0 + EDGE_EPS) lines.push_back(y);
  }
  return lines;
}

std::vector<std::vector<double>> waveLinesAll(const std::vector<double> &extents, double base,
                                              double waveLength, double scale) {
  std::vector<std::vector<double>> all;
  all.reserve(extents.size() / 2);
  for (std::size_t k = 0; k + 1 < extents.size(); k += 2)
    all.push_back(waveLines(extents[k], extents[k + 1], base, waveLength, scale));
  return all;
}

void to_json(Json &json, const LabelFit &fit) {
  json = Json{{"turned", fit.turned}, {"size", fit.size}};
}

} // namespace tarvex
