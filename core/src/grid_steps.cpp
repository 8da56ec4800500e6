/*
 * Lists the values base + (first + k) * step in rising order up to hi, or gives nullopt when there
 * are more than limit.
 */
#include "tarvex/grid_steps.hpp"

#include <cmath>

namespace tarvex {

std::optional<std::vector<double>> gridSteps(double first, double base, double step, double hi,
                                             std::size_t limit) {
  std::vector<double> values;
  if (!(step > 0) || !std::isfinite(first) || !std::isfinite(base) || !std::isfinite(hi))
    return values;
  const double last = std::floor((hi - base) / step) + 1; // one spare for rounding
  if (!(last >= first)) return values;
  // Tested before the cast and the reserve; the exact count is checked after the loop.
  if (!(last - first < static_cast<double>(limit) + 2)) return std::nullopt;
  const auto count = static_cast<std::size_t>(last - first) + 1;
  values.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const double value = base + (first + static_cast<double>(k)) * step;
    if (!(value <= hi)) break;
    // A step too small to change the sum repeats a value, which empties the list.
    if (!values.empty() && !(value > values.back())) return std::vector<double>{};
    values.push_back(value);
  }
  if (values.size() > limit) return std::nullopt;
  return values;
}

} // namespace tarvex
