// The layout engine on three slopes of a typical order, each with its factory material
// and the default layout state of a slope (no shift, no hand-set row height or eave).
#include "bench_slopes.hpp"

#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/model/holes.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::bench::BenchSlope;

void lay(benchmark::State &state, const BenchSlope &slope) {
  const auto params = tarvex::layoutParams(slope.material, slope.groupKey, {});
  const auto openings = tarvex::holeRings(slope.skat);
  const auto &outline = slope.skat.points;
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::layoutSkat(outline, params, openings));
  state.counters["sheets"] =
      static_cast<double>(tarvex::layoutSkat(outline, params, openings).sheets.size());
}

void RoofTrapezoidWithTwoOpenings(benchmark::State &state) {
  lay(state, tarvex::bench::roofTrapezoid());
}

void GableTriangle(benchmark::State &state) {
  lay(state, tarvex::bench::gableTriangle());
}

void Facade60x9(benchmark::State &state) {
  lay(state, tarvex::bench::facade60x9());
}

BENCHMARK(RoofTrapezoidWithTwoOpenings)->Unit(benchmark::kMicrosecond);
BENCHMARK(GableTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(Facade60x9)->Unit(benchmark::kMicrosecond);

} // namespace
