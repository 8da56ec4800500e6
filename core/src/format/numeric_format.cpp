#include "tarvex/numeric_format.hpp"

#include "tarvex/numeric.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvex {
namespace {

std::string printed(const char *format, int precision, double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, precision, x);
  return buffer;
}

// The shortest significand digits and the decimal exponent of |x| > 0: x = 0.d1d2... * 10^n.
struct Digits {
  std::string digits;
  int n = 0;
};

Digits shortestDigits(double x) {
  // printf rounds to the nearest k-digit decimal; the first k that reads back is the shortest.
  std::string text;
  for (int precision = 0; precision < 17; ++precision) {
    text = printed("%.*e", precision, x);
    if (std::strtod(text.c_str(), nullptr) == x) break;
  }
  const auto e = text.find('e');
  Digits out;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') out.digits += text[i];
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  out.n = std::atoi(text.c_str() + e + 1) + 1;
  return out;
}

std::string exponentForm(const Digits &d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int e = d.n - 1;
  return out + "e" + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
}

// Below 2^53 every whole number is a double of its own, so its digits are its shortest form.
constexpr double exactWholeLimit = 9007199254740992.0;

std::string positiveText(double x) {
  // The search for the shortest digits formats and reads the number once per digit.
  if (x < exactWholeLimit && x == std::floor(x))
    return std::to_string(static_cast<std::int64_t>(x));
  const Digits d = shortestDigits(x);
  const int k = static_cast<int>(d.digits.size());
  if (k <= d.n && d.n <= 21) return d.digits + std::string(d.n - k, '0');
  if (0 < d.n && d.n <= 21) return d.digits.substr(0, d.n) + "." + d.digits.substr(d.n);
  if (-6 < d.n && d.n <= 0) return "0." + std::string(-d.n, '0') + d.digits;
  return exponentForm(d);
}

} // namespace

double r3(double x) {
  return roundScaled(x, 1000);
}

std::string jsNumberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (x == 0) return "0";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  return x < 0 ? "-" + positiveText(-x) : positiveText(x);
}

} // namespace tarvex
