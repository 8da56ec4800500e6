#include "tarvex/layout/wave.hpp"

#include "tarvex/grid_steps.hpp"
#include "tarvex/layout/rounding.hpp"
#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// Height of an edge above the gridline at or below it.
double aboveGridline(double top, double base, double wave) {
  const double rel = top - base;
  return rel - std::floor(rel / wave + 1e-9) * wave;
}

// Rounding is for cut-to-order top pieces only: a hand-adjusted sheet is an exact fit
// (a 1 cm press must not vanish in a 5 cm step), and an intermediate piece must keep its
// upper edge on the joint line.
double roundingFor(const Sheet &sheet, const MaybeMaterial &m) {
  return !sheet.edited && sheet.atTop ? roundingStep(m) : 0;
}

// An untouched sheet must fit the row height, a hand-edited one answers only to the
// longest sheet, and so does the top piece unless a row height was set by hand.
std::optional<double> capFor(const Sheet &sheet, const MaybeMaterial &m,
                             const std::string &groupKey, const SkatState &st) {
  if (sheet.edited || (sheet.atTop && !soundRowHeight(m, groupKey, st))) return m->lmax;
  const double rowHeight = activeRowHeight(m, groupKey, st);
  return rowHeight != 0 ? std::optional<double>(rowHeight) : m->lmax;
}

double cutLength(double y0, double length, double rounding, double base, double wave) {
  length = std::max(length, WAVE_MIN_CUT);
  if (rounding <= 0) {
    const double d = aboveGridline(y0 + length, base, wave);
    return clearOfCrest(y0 + length, base, wave) ? length : length + WAVE_MIN_CUT - d;
  }
  length = roundUpTo(length, rounding);
  for (int i = 0; i < 49 && !clearOfCrest(y0 + length, base, wave); ++i)
    length = roundUpTo(length + rounding, rounding);
  return jsRound(length / rounding) * rounding; // drops float drift
}

// Steps back by `back` to the longest cuttable length within the cap. The search starts
// at the first step at or under the cap, so a sheet stretched far past it still comes
// back within it; when nothing cuttable is found it ends exactly at the cap.
double fitUnderCap(double y0, double length, double cap, double back, double base, double wave) {
  const double first = std::max(1.0, std::floor((length - cap) / back));
  for (int k = 0; k < 199; ++k) {
    const double trial = length - (first + k) * back;
    if (trial <= 0) break;
    if (trial <= cap + 1e-9 && clearOfCrest(y0 + trial, base, wave))
      return std::min(std::max(trial, WAVE_MIN_CUT), cap);
  }
  return cap;
}

} // namespace

bool clearOfCrest(double top, double base, double wave) {
  const double d = aboveGridline(top, base, wave);
  return d <= 1e-9 || d >= WAVE_MIN_CUT - 1e-9;
}

std::optional<std::vector<double>> waveLinesWithin(Span sheet, Span within, double base,
                                                   double wave, std::size_t limit) {
  constexpr double edge = 1e-9; // a line on the sheet's own edge is its end, not a wave
  const double first = std::ceil((within.lo - base) / wave - edge);
  // Up to three of the steps are no lines: at or just around the sheet's own edges.
  auto lines = gridSteps(first, base, wave, within.hi, limit + 3);
  if (!lines) return std::nullopt;
  std::erase_if(*lines, [&](double y) { return !(y > sheet.lo + edge && y < sheet.hi - edge); });
  if (lines->size() > limit) return std::nullopt;
  return lines;
}

namespace {

// Over the cap, a sheet keeps its lower edge and is cut back at the top, unless the cut
// belongs at the bottom: then the lower edge climbs by whole waves, so it stays on a
// gridline, and the upper edge, already clear of the crest, stays where it is.
Sheet recut(const Sheet &sheet, const MaybeMaterial &m, const std::string &groupKey,
            const SkatState &st, double waveBase, bool cutAtBottom) {
  const double wave = activeWave(m, groupKey, st);
  if (wave <= 0 || sheet.corners.empty()) return sheet;
  Box box = boxOf(sheet);
  box.minY = waveBase + std::floor((box.minY - waveBase) / wave + 1e-9) * wave;
  const double rounding = roundingFor(sheet, m);
  double length = cutLength(box.minY, box.maxY - box.minY, rounding, waveBase, wave);
  const auto cap = capFor(sheet, m, groupKey, st);
  if (cap && length > *cap + 1e-9) {
    const double waves = std::ceil((length - *cap) / wave - 1e-9);
    if (cutAtBottom && length - waves * wave > 0) {
      box.minY += waves * wave;
      length -= waves * wave;
    } else {
      const double back = rounding > 0 ? rounding : wave;
      length = fitUnderCap(box.minY, length, *cap, back, waveBase, wave);
    }
  }
  box.maxY = box.minY + length;
  return withBox(sheet, box, box.maxY - box.minY);
}

} // namespace

Sheet snapSheetToWave(const Sheet &sheet, const MaybeMaterial &m, const std::string &groupKey,
                      const SkatState &st, double waveBase) {
  return recut(sheet, m, groupKey, st, waveBase, false);
}

Sheet snapLoweredSheetToWave(const Sheet &sheet, const MaybeMaterial &m,
                             const std::string &groupKey, const SkatState &st, double waveBase) {
  return recut(sheet, m, groupKey, st, waveBase, true);
}

} // namespace tarvex
