#pragma once
// JavaScript's arithmetic where the rules rely on it, so the native core, the wasm
// core and stored results agree to the last bit.
#include <cmath>

namespace tarvex {

// Math.round: halves go up, towards +infinity (-2.5 gives -2). x - floor(x) is exact,
// where floor(x + 0.5) would round the sum first (0.49999999999999994 would give 1).
inline double jsRound(double x) {
  const double down = std::floor(x);
  return x - down >= 0.5 ? down + 1 : down;
}

// Math.round(x * scale) / scale, e.g. roundTo(x, 1e9) for "rounded to 1e-9".
inline double roundScaled(double x, double scale) {
  return jsRound(x * scale) / scale;
}

// The % operator: the remainder takes the sign of the dividend.
inline double jsRem(double a, double b) {
  return std::fmod(a, b);
}

inline bool isFiniteNumber(double x) {
  return std::isfinite(x);
}

} // namespace tarvex
