#pragma once
// How the growth benchmarks read their size and sweep it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace tarvex::bench {

inline std::size_t sizeOf(const benchmark::State &state) {
  return static_cast<std::size_t>(state.range(0));
}

// Sizes from `from` to a hundred times it in steps of ten, timed in milliseconds, with the
// growth fitted to them.
inline void overTwoDecades(benchmark::internal::Benchmark *b, std::int64_t from) {
  b->RangeMultiplier(10)->Range(from, 100 * from)->Unit(benchmark::kMillisecond)->Complexity();
}

inline void fromAThousand(benchmark::internal::Benchmark *b) {
  overTwoDecades(b, 1000);
}

} // namespace tarvex::bench
