#include "layers.hpp"

#include "tarvex/layout/sheet_box.hpp"

#include "tarvex/layout/wave.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvex::print {
namespace {

constexpr double MIN_WAVE_ON_PAPER = 1.1; // mm: closer wave lines would print as a grey smear
// A page of an ordinary roof holds a few thousand wave lines.
constexpr std::size_t MAX_PAGE_WAVE_LINES = 20000;

// Wave lines only for metal tile, and only when a wave is wide enough on paper to see.
bool drawsWaves(const SlopePage &page, double k) {
  if (page.groupKey != "metallocherepitsa" || !page.material) return false;
  const double wave = page.material->waveLength.value_or(0);
  return wave > 0 && wave * k >= MIN_WAVE_ON_PAPER;
}

// The wave heights of every sheet, or none on the page when it would hold more lines than
// paper can show apart (thousands of hair-thin sheets).
std::vector<std::vector<double>> pageWaveLines(const SlopePage &page) {
  std::vector<std::vector<double>> all(page.sheets.size());
  const double wave = *page.material->waveLength;
  std::size_t budget = MAX_PAGE_WAVE_LINES;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (page.sheets[k].corners.empty()) continue;
    const Box box = boxOf(page.sheets[k]);
    auto lines =
        waveLinesWithin({box.minY, box.maxY}, {box.minY, box.maxY}, page.waveBase, wave, budget);
    if (!lines) return std::vector<std::vector<double>>(all.size());
    budget -= lines->size();
    all[k] = std::move(*lines);
  }
  return all;
}

void waveLines(SvgMarkup &svg, const Box &box, const std::vector<double> &heights,
               const PaperFrame &frame) {
  for (const double y : heights)
    svg.line(frame.X(box.minX), frame.Y(y), frame.X(box.maxX), frame.Y(y), "#8a6a35", 0.12,
             "stroke-opacity=\"0.22\"");
}

void ringPath(SvgMarkup &svg, const Ring &ring, double width, const PaperFrame &frame) {
  if (ring.empty()) return;
  std::string d;
  for (const auto &p : ring)
    d += (d.empty() ? "M" : " L") + mm(frame.X(p.x)) + " " + mm(frame.Y(p.y));
  svg.raw("<path d=\"" + d + " Z\" fill=\"none\" stroke=\"#c0392b\" stroke-width=\"" + mm(width) +
          "\" stroke-linejoin=\"round\"/>");
}

struct LabelFit {
  double size;
  bool turned;
};

// A sheet's length always prints: a narrow upright sheet turns its label along itself and
// a thin lying panel shrinks it, each down to a floor that still reads.
LabelFit fitLengthLabel(double w, double h, std::size_t chars) {
  constexpr double NOMINAL = 3;
  const double n = static_cast<double>(chars);
  const double estimated = n * 0.46 * NOMINAL;
  if (w < estimated + 1.2 && h > w) {
    double size = NOMINAL;
    if (w < NOMINAL * 1.05) size = std::max(1.6, w / 1.05);
    if (h < estimated * size / NOMINAL + 1) size = std::max(1.6, (h - 1) / (n * 0.46));
    return {size, true};
  }
  if (h < NOMINAL * 1.05) return {std::max(1.3, h / 1.1), false};
  return {NOMINAL, false};
}

} // namespace

void sheetLayer(SvgMarkup &svg, const SlopePage &page, const PaperFrame &frame) {
  const auto waves = drawsWaves(page, frame.geometry.k)
                         ? pageWaveLines(page)
                         : std::vector<std::vector<double>>(page.sheets.size());
  for (std::size_t k = 0; k < page.sheets.size(); ++k) {
    const Sheet &sheet = page.sheets[k];
    if (sheet.corners.empty()) continue;
    const Box box = boxOf(sheet);
    svg.raw(
        "<rect x=\"" + mm(frame.X(box.minX)) + "\" y=\"" + mm(frame.Y(box.maxY)) + "\" width=\"" +
        mm((box.maxX - box.minX) * frame.geometry.k) + "\" height=\"" +
        mm((box.maxY - box.minY) * frame.geometry.k) +
        "\" fill=\"#d6a24c\" fill-opacity=\"0.035\" stroke=\"#b08a4a\" stroke-width=\"0.25\"/>");
    waveLines(svg, box, waves[k], frame);
  }
}

void outlineLayer(SvgMarkup &svg, const Skat &skat, const PaperFrame &frame) {
  ringPath(svg, skat.points, 0.5, frame);
  if (skat.holes)
    for (const auto &hole : *skat.holes) ringPath(svg, hole.points, 0.4, frame);
}

void lengthLayer(SvgMarkup &svg, const SlopePage &page, const PaperFrame &frame) {
  const double k = frame.geometry.k;
  for (const auto &sheet : page.sheets) {
    if (sheet.corners.empty()) continue;
    const Box box = boxOf(sheet);
    const std::string label = toFixed(sheet.length, 3);
    const LabelFit fit =
        fitLengthLabel((box.maxX - box.minX) * k, (box.maxY - box.minY) * k, label.size());
    svg.text(frame.X((box.minX + box.maxX) / 2), frame.Y((box.minY + box.maxY) / 2), label,
             {.size = fit.size, .halo = true, .turn = fit.turned ? -90.0 : 0.0});
  }
}

} // namespace tarvex::print
