#pragma once
// The lines of a regular grid over a range: wave lines, ruler ticks. A range far from the
// grid's origin, or one far longer than its step, must neither walk for ever (adding a step
// to 10^17 changes nothing) nor fill memory.
#include <cstddef>
#include <optional>
#include <vector>

namespace tarvex {

// The values base + j * step for whole j from `first` up to the last not above `hi`, in
// order. Nothing (nullopt) when there would be more than `limit` of them; an empty list when
// neighbouring values are the same double, since such lines cannot be told apart.
std::optional<std::vector<double>> gridSteps(double first, double base, double step, double hi,
                                             std::size_t limit);

} // namespace tarvex
