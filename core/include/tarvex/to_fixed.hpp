#pragma once
#include <string>

namespace tarvex {

// JavaScript's Number.prototype.toFixed: the exact value of the double rounded to
// `digits` decimals, an exact half rounded away from zero (printf would round it to
// even), "-" kept for a negative value that rounds to zero, "NaN" and "Infinity" as JS
// prints them.
std::string toFixed(double value, int digits);

} // namespace tarvex
