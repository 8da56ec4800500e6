#include "tarvex/to_fixed.hpp"

#include "tarvex/numeric_format.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace tarvex {
namespace {

std::string printedFixed(double magnitude, int digits) {
  char buffer[400]; // below 1e21 at most 22 digits before the point
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", digits, magnitude);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// Adds one unit in the last place of a string of digits with at most one "." in it.
void incrementLast(std::string &digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// printf rounds the exact value to the nearest and breaks an exact half to even, where
// toFixed takes the larger. An exact half at `digits` decimals needs a value with exactly
// digits + 1 binary places, and that value prints exactly with digits + 1 decimals.
std::optional<std::string> exactHalf(double magnitude, int digits) {
  const double scaled = std::ldexp(magnitude, digits + 1);
  if (scaled != std::floor(scaled)) return std::nullopt;
  std::string exact = printedFixed(magnitude, digits + 1);
  if (exact.back() != '5') return std::nullopt;
  exact.pop_back();
  if (exact.back() == '.') exact.pop_back();
  incrementLast(exact);
  return exact;
}

} // namespace

std::string toFixed(double value, int digits) {
  if (!std::isfinite(value) || std::abs(value) >= 1e21) return jsNumberText(value);
  const double magnitude = std::abs(value);
  const auto half = exactHalf(magnitude, digits);
  const std::string out = half ? *half : printedFixed(magnitude, digits);
  return value < 0 ? "-" + out : out;
}

} // namespace tarvex
