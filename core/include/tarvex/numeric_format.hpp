#pragma once
// Number texts exactly as JavaScript writes them, so shown, printed and exported
// figures match the page's own to the last character.
#include <string>

namespace tarvex {

// Math.round(x * 1000) / 1000: the rounding of every length and area to 0.001.
double r3(double x);

// Number.prototype.toFixed(3): the exact value of the double decides, and an exact
// tie rounds away from zero (1.0625 gives "1.063").
std::string toFixed3(double x);

// Number::toString: the shortest text that reads back as the same double
// ("12", "1.1", "0.05", "1e-7", "1e+21"); -0 gives "0".
std::string jsNumberText(double x);

} // namespace tarvex
