#include "layers.hpp"

#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex::print {
namespace {

constexpr double EPS = 1e-9;
constexpr double MIN_WAVE_ON_PAPER = 1.1; // mm: closer wave lines would print as a grey smear

// Wave lines only for metal tile, and only when a wave is wide enough on paper to see.
bool drawsWaves(const SlopePage &page, double k) {
  if (page.groupKey != "metallocherepitsa" || !page.material) return false;
  const double wave = page.material->waveLength.value_or(0);
  return wave > 0 && wave * k >= MIN_WAVE_ON_PAPER;
}

void waveLines(SvgMarkup &svg, const Extent &box, double waveBase, double wave,
               const PaperFrame &frame) {
  const double first = std::ceil((box.minY - waveBase) / wave - EPS);
  for (double j = first;; ++j) {
    const double y = waveBase + j * wave;
    if (!(y < box.maxY - EPS)) break;
    if (y > box.minY + EPS)
      svg.line(frame.X(box.minX), frame.Y(y), frame.X(box.maxX), frame.Y(y), "#8a6a35", 0.12,
               "stroke-opacity=\"0.22\"");
  }
}

void ringPath(SvgMarkup &svg, const Ring &ring, double width, const PaperFrame &frame) {
  if (ring.empty()) return;
  std::string d;
  for (const auto &p : ring) d += (d.empty() ? "M" : " L") + mm(frame.X(p.x)) + " " + mm(frame.Y(p.y));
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

Extent sheetBox(const Sheet &sheet) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Extent box{inf, inf, -inf, -inf};
  for (const auto &c : sheet.corners) {
    box.minX = std::min(box.minX, c.x);
    box.minY = std::min(box.minY, c.y);
    box.maxX = std::max(box.maxX, c.x);
    box.maxY = std::max(box.maxY, c.y);
  }
  return box;
}

void sheetLayer(SvgMarkup &svg, const SlopePage &page, const PaperFrame &frame) {
  const bool waves = drawsWaves(page, frame.geometry.k);
  for (const auto &sheet : page.sheets) {
    if (sheet.corners.empty()) continue;
    const Extent box = sheetBox(sheet);
    svg.raw("<rect x=\"" + mm(frame.X(box.minX)) + "\" y=\"" + mm(frame.Y(box.maxY)) +
            "\" width=\"" + mm((box.maxX - box.minX) * frame.geometry.k) + "\" height=\"" +
            mm((box.maxY - box.minY) * frame.geometry.k) +
            "\" fill=\"#d6a24c\" fill-opacity=\"0.035\" stroke=\"#b08a4a\" stroke-width=\"0.25\"/>");
    if (waves) waveLines(svg, box, page.waveBase, *page.material->waveLength, frame);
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
    const Extent box = sheetBox(sheet);
    const std::string label = toFixed(sheet.length, 3);
    const LabelFit fit = fitLengthLabel((box.maxX - box.minX) * k, (box.maxY - box.minY) * k, label.size());
    svg.text(frame.X((box.minX + box.maxX) / 2), frame.Y((box.minY + box.maxY) / 2), label,
             {.size = fit.size, .halo = true, .turn = fit.turned ? -90.0 : 0.0});
  }
}

} // namespace tarvex::print
