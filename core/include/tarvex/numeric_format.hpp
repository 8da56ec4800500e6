#pragma once
// Numbers as JavaScript rounds and writes them, so shown, printed and exported figures
// match the page's own to the last character (toFixed: tarvex/to_fixed.hpp).
#include <string>

namespace tarvex {

// Math.round(x * 1000) / 1000: the rounding of every length and area to 0.001.
double r3(double x);

// Number::toString: the shortest text that reads back as the same double
// ("12", "1.1", "0.05", "1e-7", "1e+21"); -0 gives "0".
std::string jsNumberText(double x);

} // namespace tarvex
