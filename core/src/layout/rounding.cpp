/*
 * Rounds values up to whole steps.
 */
#include "tarvex/layout/rounding.hpp"

#include "tarvex/numeric.hpp"

#include <cmath>

namespace tarvex {

double roundUpTo(double value, std::optional<double> step) {
  if (!step || !(*step > 0)) return value;
  // With step 0.05, 1.02 is 20.4 steps and becomes 1.05; the 1e-6 absorbs division noise.
  return roundScaled(std::ceil(value / *step - 1e-6) * *step, 1e9);
}

} // namespace tarvex
