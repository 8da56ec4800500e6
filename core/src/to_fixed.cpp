#include "tarvex/to_fixed.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace tarvex {
namespace {

// Enough decimals for the exact value of any double (the smallest has 1074).
constexpr int exactDecimals = 1100;

std::string exactDecimal(double magnitude) {
  std::vector<char> buffer(exactDecimals + 400);
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", exactDecimals, magnitude);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The exact expansion is never cut short, so its first dropped digit decides: from "5" on
// it rounds up, an exact half included.
bool roundsUp(std::string_view dropped) {
  return !dropped.empty() && dropped.front() >= '5';
}

// Adds one unit in the last place of a string of digits with one "." in it.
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

} // namespace

std::string toFixed(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const std::string exact = exactDecimal(std::abs(value));
  const auto point = exact.find('.');
  const auto keep = point + (digits > 0 ? static_cast<std::size_t>(digits) + 1 : 0);
  std::string out = exact.substr(0, keep);
  if (roundsUp(std::string_view(exact).substr(point + 1 + static_cast<std::size_t>(digits))))
    incrementLast(out);
  return value < 0 ? "-" + out : out;
}

} // namespace tarvex
