// The recompute of one slope as a held key repeats it: the engine with five manual edits
// laid over it, on the three slopes of the engine's benchmark with their factory materials.
#include "bench_slopes.hpp"

#include "tarvex/layout/recompute.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tarvex::Material;
using tarvex::Skat;
using tarvex::SkatState;
using tarvex::bench::BenchSlope;

// One split, one deletion, one end moved each way and one split half lengthened, on
// sheets spread over the slope.
SkatState fiveEdits(const Skat &skat, const Material &m, const std::string &groupKey) {
  const auto sheets = tarvex::buildSheets(skat, m, groupKey, {}, 0).sheets;
  const auto id = [&](double share) {
    return sheets.at(static_cast<std::size_t>(share * static_cast<double>(sheets.size() - 1))).id;
  };
  SkatState st;
  st.mods[id(0.1)].split = true;
  st.mods[id(0.1) + "_t"].dTop = 0.2;
  st.mods[id(0.3)].deleted = true;
  st.mods[id(0.5)].dTop = 0.1;
  st.mods[id(0.7)].dBottom = -0.2;
  return st;
}

void recompute(benchmark::State &state, const BenchSlope &slope) {
  const auto &[skat, m, groupKey] = slope;
  const SkatState st = fiveEdits(skat, m, groupKey);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::buildSheets(skat, m, groupKey, st, 0));
  state.counters["sheets"] =
      static_cast<double>(tarvex::buildSheets(skat, m, groupKey, st, 0).sheets.size());
}

void RecomputeRoofTrapezoidWithTwoOpenings(benchmark::State &state) {
  recompute(state, tarvex::bench::roofTrapezoid());
}

void RecomputeGableTriangle(benchmark::State &state) {
  recompute(state, tarvex::bench::gableTriangle());
}

void RecomputeFacade60x9(benchmark::State &state) {
  recompute(state, tarvex::bench::facade60x9());
}

BENCHMARK(RecomputeRoofTrapezoidWithTwoOpenings)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecomputeGableTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecomputeFacade60x9)->Unit(benchmark::kMicrosecond);

} // namespace
