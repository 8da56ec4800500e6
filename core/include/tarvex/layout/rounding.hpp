#pragma once
#include <optional>

namespace tarvex {

// A length rounded up to whole steps. A missing, zero or negative step leaves the
// value as it is. 1e-6 comes off the quotient first so that arithmetic noise
// (7.80 - 6.60 = 1.2000000000000002) never adds a whole step.
double roundUpTo(double value, std::optional<double> step);

} // namespace tarvex
