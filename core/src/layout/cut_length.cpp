/*
 * Works out sheet lengths that fit the rounding step and do not end just above a gridline. A
 * rounding or wave of 0 switches that rule off, and makeCutLengths gives 0 for absent or negative
 * ones.
 */
#include "tarvex/layout/cut_length.hpp"

#include "tarvex/layout/rounding.hpp"
#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double crestBand = 0.1;       // a sheet cannot be cut this close above a gridline
constexpr double unroundedStep = 0.001; // how far a length steps without a rounding step
constexpr int maxCrestSteps = 49;
constexpr int maxCapSteps = 199;

double positiveOrZero(const std::optional<double> &value) {
  return value && *value > 0 ? *value : 0;
}

} // namespace

bool CutLengths::crestClear(double length) const {
  if (!(wave > 0)) return true;
  // With wave 0.35, a length of 0.75 leaves 0.05 and is refused, while 0.70 lies on the gridline
  // and passes.
  const double d = length - std::floor(length / wave + 1e-9) * wave;
  return d <= 1e-6 || d >= crestBand - 1e-6;
}

double CutLengths::cutLen(double x) const {
  // Round first, then step off the crest, as the post-pass over edited sheets does.
  double length = std::max(roundUpTo(x, rounding), lmin);
  for (int step = 0; step < maxCrestSteps && !crestClear(length); ++step)
    length = rounding > 0 ? roundUpTo(length + rounding, rounding) : length + unroundedStep;
  return length;
}

double CutLengths::topCapEff() const {
  const double cap = std::max(topCap > 0 ? topCap : rowHeight, rowHeight);
  // Rounds down, so the cap is not exceeded. With rounding 0.05, wave 0.35 and row height 0.5, a
  // cap of 0.78 becomes 0.75, then steps back to 0.70.
  double length = rounding > 0 ? std::floor(cap / rounding + 1e-6) * rounding : cap;
  const double back = rounding > 0 ? rounding : unroundedStep;
  for (int step = 0; step < maxCapSteps && length > rowHeight + 1e-9 && !crestClear(length); ++step)
    length -= back;
  return std::max(roundScaled(length, 1e9), rowHeight);
}

// With vBase 0.1 and wave 0.35, 1.0 snaps to 0.8.
double CutLengths::snapDown(double v) const {
  if (!(wave > 0)) return v;
  return vBase + std::floor((v - vBase) / wave + 1e-9) * wave;
}

CutLengths makeCutLengths(const LayoutParams &params, double vBase) {
  CutLengths cuts;
  cuts.rounding = positiveOrZero(params.rounding);
  cuts.lmin = params.lmin.value_or(0);
  cuts.wave = positiveOrZero(params.waveStep);
  cuts.vBase = vBase;
  cuts.rowHeight = params.lmax.value_or(0);
  cuts.topCap = params.topCap.value_or(0);
  return cuts;
}

} // namespace tarvex
